#include "toolkit/numeric_entry.h"

#include <optional>
#include <string>

#include "support/scripted_console.h"

namespace {

struct ParseCase {
  const char* text;
  bool empty;
  double number;
};

TEST(ParseReal, EdgeCases) {
  const ParseCase cases[] = {
      {"", true, 0},
      {"  12", true, 0},
      {"12abc", false, 12},
      {"1,5", false, 1},
      {"1e3", false, 1},
      {"3.", false, 3},
      {"007", false, 7},
      {".5", false, 0.5},
      {"-.25", false, -0.25},
      {"-", false, 0},
      {".", false, 0},
      {"+5", true, 0},
      {"20", false, 20},
      {"-3.75x", false, -3.75},
      {"0.1234567", false, 0.1234567},  // every decimal weighs a tenth of the one before
  };
  for (const ParseCase& c : cases) {
    toolkit::ParsedReal parsed = toolkit::ParseReal(c.text);
    EXPECT_EQ(parsed.empty, c.empty) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(parsed.number, c.number) << '"' << c.text << '"';
  }
}

class AskRealScreen : public ScriptedConsole {};

TEST_F(AskRealScreen, ShowsTheDefaultAndKeepsItOnEnter) {
  Keys("\r");
  double z1 = 20;
  toolkit::AskReal("Nombre de dents du pignon : Z1= ", 3, 0, z1);
  EXPECT_EQ(z1, 20);
  EXPECT_EQ(Cells(1, 1, 39), "Nombre de dents du pignon : Z1= ( 20): ");
  EXPECT_EQ(platform::Scr().WhereY(), 2) << "Enter moves to the next row";
  EXPECT_EQ(platform::Scr().WhereX(), 1);
}

TEST_F(AskRealScreen, StoresATypedNumberAndEchoesIt) {
  Keys("2.5x\b\r");
  double u = 3;
  toolkit::AskReal("u= ", 3, 5, u);
  EXPECT_DOUBLE_EQ(u, 2.5);
  EXPECT_EQ(Cells(1, 1, 17), "u= (3.00000): 2.5") << "the field grows past its width";
  EXPECT_EQ(Cells(1, 18, 18), " ") << "Backspace erased the x";
}

TEST_F(AskRealScreen, NegativeDefaultAndTextThatIsNotANumber) {
  Keys(" 12\r");
  double x2 = -0.094;
  toolkit::AskReal("x2= ", 1, 3, x2);
  EXPECT_DOUBLE_EQ(x2, -0.094);
  EXPECT_EQ(Cells(1, 1, 14), "x2= (-0.094): ");
}

TEST_F(AskRealScreen, NumberTooLargeForARealIsRefusedAndAskedAgain) {
  Keys(std::string(400, '9') + "\r12\r");
  platform::SetAttr(0x1F);
  double k = 10;
  toolkit::AskReal("K= ", 2, 0, k);
  EXPECT_EQ(k, 12);
  const int refusal_row = platform::Scr().WhereY() - 2;
  EXPECT_EQ(Cells(refusal_row, 1, 17), "Nombre trop grand");
  EXPECT_EQ(AttrAt(1, refusal_row), 0x1C) << "light red on blue";
  EXPECT_EQ(Cells(refusal_row + 1, 1, 11), "K= (10): 12") << "the default is kept, not inf";
  EXPECT_EQ(AttrAt(1, refusal_row + 1), 0x1F) << "the question comes back in its colour";
}

// The entry keeps the number read before the other characters; the note says which it was.
TEST(NumberReadNote, NamesTheNumberReadWhenTheLineGoesOn) {
  const std::string comma = platform::Cp437FromUtf8(" - le séparateur décimal est le point");
  const struct {
    const char* line;
    std::optional<std::string> note;
  } cases[] = {
      {"26,5", "Nombre lu : 26" + comma},
      {"-0,25", "Nombre lu : 0" + comma},
      {"3.25,7", "Nombre lu : 3.25" + comma},
      {"12abc", "Nombre lu : 12"},
      {"1e3", "Nombre lu : 1"},
      {"26.5", std::nullopt},
      {"26  ", std::nullopt},  // blanks after the number change nothing
      {"abc", std::nullopt},   // nothing read: the default stays, as for Enter
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::NumberReadNote(c.line), c.note) << c.line;
}

TEST_F(AskRealScreen, DecimalCommaKeepsTheIntegerPartAndSaysSo) {
  Keys("26,5\r");
  platform::SetAttr(0x1F);
  double k = 10;
  toolkit::AskReal("K= ", 2, 0, k);
  EXPECT_EQ(k, 26);
  EXPECT_EQ(Cells(1, 1, 13), "K= (10): 26,5");
  EXPECT_EQ(Cells(2, 1, 51), "Nombre lu : 26 - le séparateur décimal est le point");
  EXPECT_EQ(AttrAt(1, 2), 0x1C) << "light red on blue";
  EXPECT_EQ(platform::Scr().WhereY(), 3) << "one line, then the next question";
  EXPECT_EQ(platform::Attr(), 0x1F);
}

TEST_F(AskRealScreen, NumberLineSkipsEmptyLinesAndTellsTextFromTooLarge) {
  Keys("\r  \r106.5 mm\rabc\r1e400\r-1e999\r1e-400\r");
  using Kind = toolkit::NumberWord::Kind;
  const toolkit::NumberWord number = toolkit::ReadNumberLine();
  EXPECT_EQ(number.kind, Kind::Number);
  EXPECT_EQ(number.value, 106.5);
  EXPECT_EQ(toolkit::ReadNumberLine().kind, Kind::NotANumber);
  EXPECT_EQ(toolkit::ReadNumberLine().kind, Kind::TooLarge);
  EXPECT_EQ(toolkit::ReadNumberLine().kind, Kind::TooLarge);
  EXPECT_EQ(toolkit::ReadNumberLine().kind, Kind::Number) << "a tiny number is a number";
}

}  // namespace
