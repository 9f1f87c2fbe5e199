/*
 * Runs the help pager on small files made by the tests, with the answers queued as keys
 * beforehand. A showing puts up to 19 lines on rows 2 to 20, pauses on row 21 and, at the end of
 * the file, asks on row 24 whether to start again. The screen holds only the last page drawn, so
 * earlier pages are looked up in the log.
 */
#include "toolkit/help_menu.h"

#include <filesystem>
#include <fstream>

#include "platform/file_error.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "toolkit/dialogue_exit.h"

namespace {

class HelpPager : public ScriptedConsole {
 protected:
  // Binary mode keeps the line ends exactly as given, so files with CR LF and with LF alone can
  // both be tried.
  static void File(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Lines(int count, const char* end = "\r\n") {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "ligne " + std::to_string(i) + end;
    return text;
  }
  TempDir dir_;
};

TEST_F(HelpPager, NineteenLinesPauseOnceThenTheQuestion) {
  File("help.gen", Lines(19));
  Keys("\rn");
  toolkit::HelpLoop("help.gen");
  std::string log = Log();
  EXPECT_NE(log.find("ligne 1\n"), std::string::npos);
  std::size_t pause = log.find("                      retour chariot pour continuer");
  ASSERT_NE(pause, std::string::npos);
  // The pause begins with 22 blanks, so 30 places on the search is past the start of its words and
  // can find only a second pause.
  EXPECT_EQ(log.find("retour chariot", pause + 30), std::string::npos) << "a single pause";
  EXPECT_EQ(Cells(24, 2, 38), "Voulez vous recommencer ? (O/N) ? Non");
}

TEST_F(HelpPager, ScreensfulOf19LinesFromRowTwo) {
  File("help1.gen", Lines(25));
  Keys("\r");
  EXPECT_THROW(toolkit::HelpLoop("help1.gen"), platform::InputEnded);
  // The log's first screen shows lines 1 to 19 on rows 2 to 20, the pause on row 21.
  std::string first = Log().substr(0, Log().find('\f'));
  EXPECT_NE(first.find("\nligne 1\n"), std::string::npos);
  EXPECT_NE(first.find("ligne 19\n                      retour chariot pour continuer"),
            std::string::npos);
  EXPECT_EQ(Cells(2, 1, 8), "ligne 20");
  EXPECT_EQ(Cells(7, 1, 8), "ligne 25");
}

TEST_F(HelpPager, ShortFileHasNoPauseAndYesShowsItAgain) {
  File("help2.gen", Lines(10));
  Keys("on");
  toolkit::HelpLoop("help2.gen");
  EXPECT_EQ(Log().find("retour chariot"), std::string::npos);
  EXPECT_THROW(platform::ReadKey(), platform::InputEnded) << "o showed the file again, n ended";
  EXPECT_EQ(Cells(2, 1, 7), "ligne 1");
  EXPECT_EQ(Cells(24, 27, 38), " (O/N) ? Non");
}

TEST_F(HelpPager, SubstitutesBecomeBoxDrawingCharacters) {
  // The byte 0xF5 cannot occur in UTF-8, so this file has to be read as single bytes, unlike the
  // one in the next test.
  File("help.gen", "[___]\r\n{!$*&}\r\n\xF5\x9C#\r\n");
  Keys("n");
  toolkit::HelpLoop("help.gen");
  EXPECT_EQ(Cells(2, 1, 5), "┌───┐");
  EXPECT_EQ(Cells(3, 1, 6), "└┤┴┬├┘");
  EXPECT_EQ(Cells(4, 1, 3), "│┼σ");
}

TEST_F(HelpPager, Utf8FileWithLineFeedsIsDecoded) {
  File("help.gen", "Géométrie § [_]\nDeuxième\n");
  Keys("n");
  toolkit::HelpLoop("help.gen");
  EXPECT_EQ(Cells(2, 1, 15), "Géométrie │ ┌─┐");
  EXPECT_EQ(Cells(3, 1, 8), "Deuxième");
}

TEST_F(HelpPager, EmptyFileShowsTheQuestionOnly) {
  File("help.gen", "");
  Keys("n");
  toolkit::HelpLoop("help.gen");
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(Cells(24, 2, 26), "Voulez vous recommencer ?");
}

TEST_F(HelpPager, EscapeLeavesAtEveryPauseAndAtTheQuestion) {
  struct Case {
    int lines;
    const char* keys;
    int row;           // the row of the last line shown when Escape came
    const char* last;  // that line
    bool pause;        // Escape answered a pause (row 21), not the question (row 24)
  };
  // 45 lines: pauses after lines 19 and 38, the question after line 45 (on row 8).
  const Case cases[] = {
      {45, "\x1b", 20, "ligne 19", true},     {45, "\r\x1b", 20, "ligne 38", true},
      {45, "\r\r\x1b", 8, "ligne 45", false}, {45, "\r\ro\r\x1b", 20, "ligne 38", true},
      {5, "\x1b", 6, "ligne 5", false},
  };
  // The rows follow from 45 = 19 + 19 + 7: the last seven lines fill rows 2 to 8. In the fourth
  // case o starts the file again, so Escape meets the second pause of the second showing.
  for (const Case& c : cases) {
    File("help.gen", Lines(c.lines));
    Keys(c.keys);
    EXPECT_THROW(toolkit::HelpLoop("help.gen"), toolkit::DialogueLeft) << c.keys;
    EXPECT_EQ(Cells(c.row, 1, static_cast<int>(std::string(c.last).size())), c.last) << c.keys;
    if (c.pause)
      EXPECT_EQ(Cells(21, 1, 51), std::string(22, ' ') + "retour chariot pour continuer") << c.keys;
    else
      EXPECT_EQ(Cells(24, 1, 38), " Voulez vous recommencer ? (O/N) ?    ") << c.keys;
  }
}

TEST_F(HelpPager, MissingFileIsAFileError) {
  Keys("");
  EXPECT_THROW(toolkit::ShowTextFile("absent.gen"), platform::FileError);
}

}  // namespace
