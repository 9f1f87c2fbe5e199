#include "toolkit/numeric_entry.h"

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

TEST_F(AskRealScreen, NumberLineSkipsEmptyLinesAndReportsText) {
  Keys("\r  \r106.5 mm\rabc\r");
  EXPECT_EQ(toolkit::ReadNumberLine(), 106.5);
  EXPECT_EQ(toolkit::ReadNumberLine(), std::nullopt);
}

}  // namespace
