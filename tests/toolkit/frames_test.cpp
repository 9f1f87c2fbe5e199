/*
 * Checks the frame, box, title and prompt routines on a scripted console: the tests set a window
 * or queue keys, call a routine, then compare screen cells, colours and the cursor. Cells takes a
 * row and then two columns, while AttrAt takes the column first, both in whole-screen coordinates;
 * the cursor is read relative to the active window.
 */
#include "toolkit/frames.h"

#include "support/scripted_console.h"
#include "toolkit/prompts.h"

namespace {

class Frames : public ScriptedConsole {};

TEST_F(Frames, FrameOf36By18NeverScrolls) {
  platform::SetWindow(2, 8, 37, 25);
  platform::Write("marker");  // would move up if the window scrolled
  toolkit::UsePalette(toolkit::kFrame);
  toolkit::DrawFrame();
  EXPECT_EQ(
      Cells(8, 2, 37), "╔" + std::string() + [] {
        // A bar is several bytes long in UTF-8, so the 34 of them (36 columns less two corners)
        // are appended one by one.
        std::string s;
        for (int i = 0; i < 34; ++i) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(Cells(25, 2, 2), "╚");
  EXPECT_EQ(Cells(25, 37, 37), "╝");
  for (int row = 9; row <= 24; ++row) {
    EXPECT_EQ(Cells(row, 2, 2), "║") << row;
    EXPECT_EQ(Cells(row, 37, 37), "║") << row;
    EXPECT_EQ(Cells(row, 3, 36), std::string(34, ' ')) << row;
  }
  EXPECT_EQ(platform::Scr().WhereX(), 2);
  EXPECT_EQ(platform::Scr().WhereY(), 2);
  EXPECT_EQ(AttrAt(2, 8), 0x1A);
}

TEST_F(Frames, CentredColumnsInAnEightyColumnWindow) {
  EXPECT_EQ(toolkit::CentreColumn(22), 30);  // the title screen caption
  EXPECT_EQ(toolkit::CentreColumn(16), 33);  // the version line
  // 80 - 33 leaves 47 cells: 23 go left, so the text starts in column 24.
  EXPECT_EQ(toolkit::CentreColumn(33), 24);  // an odd surplus goes right
  EXPECT_EQ(toolkit::CentreColumn(52), 15);
}

TEST_F(Frames, CentredTextLongerThanTheWindowStaysAtTheCursor) {
  platform::SetWindow(1, 1, 10, 5);
  platform::GotoXY(3, 2);
  // Twelve characters in a ten-column window: row 4 is not used. The text starts at the cursor,
  // column 3 of row 2, wraps after 8 cells and ends on row 3.
  toolkit::WriteCentred(4, "twelve chars");
  EXPECT_EQ(Cells(2, 3, 10), "twelve c");
  EXPECT_EQ(Cells(3, 1, 4), "hars");
}

TEST_F(Frames, BoxCentredWhenItsColumnIsZero) {
  // The sizes are those of the inside: 50 columns plus two borders make 52, which start at column
  // 15 and end at 66; three rows inside put the bottom edge on row 16.
  toolkit::DrawBox(0, 12, 50, 3);
  EXPECT_EQ(Cells(12, 15, 15), "┌");
  EXPECT_EQ(Cells(12, 66, 66), "┐");
  EXPECT_EQ(Cells(16, 15, 15), "└");
  EXPECT_EQ(Cells(16, 66, 66), "┘");
  EXPECT_EQ(Cells(15, 66, 66), "│");
  EXPECT_EQ(Cells(17, 15, 15), " ");
  EXPECT_EQ(platform::Scr().WhereX(), 16);
  EXPECT_EQ(platform::Scr().WhereY(), 13);
}

TEST_F(Frames, TitledScreenTitles) {
  platform::SetWindow(2, 8, 37, 25);
  toolkit::OpenTitledScreen(true, "");
  EXPECT_EQ(Cells(8, 17, 22), "═    ═");
  EXPECT_EQ(AttrAt(18, 8), 0x2F);
  EXPECT_EQ(AttrAt(17, 8), 0x1A);
  EXPECT_EQ(platform::Attr(), 0x1B);

  platform::SetWindow(1, 1, 80, 25);
  std::string long_title(80, 'T');
  toolkit::OpenTitledScreen(true, long_title);
  // Two blanks and 73 letters fill 75 cells, columns 3 to 77, so the long title is cut and the
  // right corner survives.
  EXPECT_EQ(Cells(1, 3, 80), "  " + std::string(73, 'T') + "══╗");
}

TEST_F(Frames, TitleScreenLayout) {
  Keys("x\r ");
  toolkit::ShowTitleScreen();
  EXPECT_EQ(Cells(14, 30, 51), "ANALYSE D UN ENGRENAGE");
  EXPECT_EQ(Cells(19, 33, 48), "Version 1.0 2000");
  EXPECT_EQ(Cells(5, 43, 74), "CONCEPTION OPTIMALE D ENGRENAGES");
  EXPECT_EQ(Cells(7, 55, 61), "ANALYSE");
  EXPECT_EQ(Cells(1, 1, 1), "╔");
  EXPECT_EQ(AttrAt(1, 1), 0x1B);
  EXPECT_EQ(Row(22), std::string(80, ' ')) << "the prompt row is blank after the space bar";
  EXPECT_EQ(AttrAt(80, 22), 0x1B);
  EXPECT_NE(Log().find("  Pour Continuer : Barre_espace"), std::string::npos);
}

TEST_F(Frames, OptimiserBannerAndCaption) {
  toolkit::SetProgram(toolkit::Program::Optimiser);
  Keys(" ");
  toolkit::ShowTitleScreen();
  EXPECT_EQ(Cells(5, 43, 74), "Conception optimale d engrenages");
  EXPECT_EQ(Cells(7, 55, 66), "OPTIMISATION");
  EXPECT_EQ(Cells(14, 32, 48), "PROGRAMME KOVAREN");
}

TEST_F(Frames, WaitForSpaceIgnoresOtherKeysAndClearsItsRow) {
  // The z after the escape also ends the hexadecimal sequence, which would take in an a that
  // followed directly.
  Keys("\r\x1bza ");
  platform::SetAttr(0x1F);
  toolkit::WaitForSpace(5);
  EXPECT_EQ(Row(5), std::string(80, ' '));
  EXPECT_EQ(platform::Attr(), 0x1F);
  EXPECT_EQ(AttrAt(1, 5), 0x1F);
  EXPECT_THROW(platform::ReadKey(), platform::InputEnded) << "every key was consumed";
}

TEST_F(Frames, AskYesNoTakesEitherCase) {
  struct Case {
    const char* keys;
    bool yes;
    const char* echo;
  };
  for (Case c : {Case{"xo", true, " (O/N) ? Oui"}, Case{"qN", false, " (O/N) ? Non"},
                 Case{"O", true, " (O/N) ? Oui"}, Case{"n", false, " (O/N) ? Non"}}) {
    // Resetting puts the next echo back at row 1, column 1, where the comparison looks.
    platform::Scr().Reset();
    Keys(c.keys);
    EXPECT_EQ(toolkit::AskYesNo(), c.yes) << c.keys;
    EXPECT_EQ(Cells(1, 1, 12), c.echo);
  }
}

}  // namespace
