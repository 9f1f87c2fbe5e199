/*
 * Checks how typed text becomes a number, from the parsing functions up to the prompts. The
 * parsing tests are tables of lines and results; the screen tests queue keys, ask, and compare the
 * values with the rows left on the console. AskReal repeats its question after a refusal and keeps
 * the default on an empty line, whereas ReadNumberLine skips empty lines and returns no value for
 * a refused one.
 */
#include "toolkit/numeric_entry.h"

#include <optional>
#include <string>

#include "support/scripted_console.h"
#include "toolkit/dialogue_exit.h"

namespace {

struct ParseCase {
  const char* text;
  bool empty;
  double number;
};

// Reading starts at the first character and stops at the first that does not fit, so 12abc gives
// 12 and 1e3 gives 1. A leading blank or plus counts as empty, while a lone minus or point gives 0
// without being empty; ReadTypedNumber below judges such lines differently.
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
  // Width 3 with no decimals pads 20 to three places, hence the blank after the bracket.
  toolkit::AskReal("Nombre de dents du pignon : Z1= ", 3, 0, z1);
  EXPECT_EQ(z1, 20);
  EXPECT_EQ(Cells(1, 1, 39), "Nombre de dents du pignon : Z1= ( 20): ");
  EXPECT_EQ(platform::Scr().WhereY(), 2) << "Enter moves to the next row";
  EXPECT_EQ(platform::Scr().WhereX(), 1);
}

TEST_F(AskRealScreen, StoresATypedNumberAndEchoesIt) {
  // Backspace removes the x before Enter, so the line read is 2.5. The default, 3 with five
  // decimals, needs seven places against a width of 3.
  Keys("2.5x\b\r");
  double u = 3;
  toolkit::AskReal("u= ", 3, 5, u);
  EXPECT_DOUBLE_EQ(u, 2.5);
  EXPECT_EQ(Cells(1, 1, 17), "u= (3.00000): 2.5") << "the field grows past its width";
  EXPECT_EQ(Cells(1, 18, 18), " ") << "Backspace erased the x";
}

TEST_F(AskRealScreen, NegativeDefaultShownWithItsSign) {
  Keys("\r");
  double x2 = -0.094;
  toolkit::AskReal("x2= ", 1, 3, x2);
  EXPECT_DOUBLE_EQ(x2, -0.094);
  EXPECT_EQ(Cells(1, 1, 14), "x2= (-0.094): ");
}

TEST(ReadTypedNumber, TellsEmptyLinesNumbersAndText) {
  using Kind = toolkit::TypedNumber::Kind;
  const struct {
    std::string line;
    Kind kind;
    double value;
  } cases[] = {
      {"", Kind::Empty, 0},
      {"   ", Kind::Empty, 0},
      {"abc", Kind::NotANumber, 0},
      {"-", Kind::NotANumber, 0},  // a sign or a point alone holds no digit
      {".", Kind::NotANumber, 0},
      {"+5", Kind::NotANumber, 0},
      {",5", Kind::NotANumber, 0},
      {"  12", Kind::Number, 12},  // blanks before the number are skipped
      {"1,5", Kind::Number, 1},
      {"-.25", Kind::Number, -0.25},
      {"1e3", Kind::Number, 1},
      {std::string(400, '9'), Kind::TooLarge, 0},
  };
  // The 400 nines exceed the largest double, about 1.8e308, and must come back as a kind of their
  // own, with the value 0 instead of infinity.
  for (const auto& c : cases) {
    const toolkit::TypedNumber typed = toolkit::ReadTypedNumber(c.line);
    EXPECT_EQ(typed.kind, c.kind) << '"' << c.line << '"';
    EXPECT_EQ(typed.value, c.value) << '"' << c.line << '"';
  }
}

TEST_F(AskRealScreen, TextThatIsNotANumberIsRefusedAndAskedAgain) {
  // Questions and notices take a row each, so the questions stand on rows 1, 3 and 5 and the two
  // refusals on rows 2 and 4.
  Keys("abc\r-\r12\r");
  platform::SetAttr(0x1F);
  double z1 = 20;
  toolkit::AskReal("Z1= ", 3, 0, z1);
  EXPECT_EQ(z1, 12);
  EXPECT_EQ(Row(1).substr(0, 13), "Z1= ( 20): ab");
  EXPECT_EQ(Cells(2, 1, 22), "Ce n'est pas un nombre");
  EXPECT_EQ(AttrAt(1, 2), 0x1C) << "light red on blue";
  EXPECT_EQ(Cells(3, 1, 11), "Z1= ( 20): ") << "the same question, the default kept";
  EXPECT_EQ(Cells(4, 1, 22), "Ce n'est pas un nombre");
  EXPECT_EQ(Cells(5, 1, 13), "Z1= ( 20): 12");
}

// Escape gives the whole dialogue up: the prompt stores nothing and says nothing.
TEST_F(AskRealScreen, EscapeLeavesEveryPromptWithoutStoring) {
  // The digits typed before Escape are dropped with the line, so z1 must still hold 20.
  Keys("12\x1b");
  double z1 = 20;
  EXPECT_THROW(toolkit::AskReal("Z1= ", 3, 0, z1), toolkit::DialogueLeft);
  EXPECT_EQ(z1, 20);
  Keys("\x1b");
  EXPECT_THROW(toolkit::ReadNumberLine(), toolkit::DialogueLeft);
  Keys("o\x1b");
  EXPECT_THROW(toolkit::ReadAnswerChar(), toolkit::DialogueLeft);
}

TEST_F(AskRealScreen, NumberTooLargeForARealIsRefusedAndAskedAgain) {
  Keys(std::string(400, '9') + "\r12\r");
  platform::SetAttr(0x1F);
  double k = 10;
  toolkit::AskReal("K= ", 2, 0, k);
  EXPECT_EQ(k, 12);
  // The 400 digits wrap over several rows, so rows are counted back from the cursor: the accepted
  // answer is one above it, the notice two.
  const int refusal_row = platform::Scr().WhereY() - 2;
  EXPECT_EQ(Cells(refusal_row, 1, 17), "Nombre trop grand");
  EXPECT_EQ(AttrAt(1, refusal_row), 0x1C) << "light red on blue";
  EXPECT_EQ(Cells(refusal_row + 1, 1, 11), "K= (10): 12") << "the default is kept, not inf";
  EXPECT_EQ(AttrAt(1, refusal_row + 1), 0x1F) << "the question comes back in its colour";
}

// The entry keeps the number read before the other characters; the notice says which it was.
TEST(NumberReadNote, NamesTheNumberReadWhenTheLineGoesOn) {
  // The note is returned in code page 437, so the expected text is converted before comparing.
  const std::string point = platform::Cp437FromUtf8(" - le séparateur décimal est le point");
  const struct {
    const char* line;
    std::optional<std::string> note;
  } cases[] = {
      {"26,5", "Nombre lu : 26" + point},
      {"-0,25", "Nombre lu : 0" + point},
      {"3.25,7", "Nombre lu : 3.25" + point},
      {"  12abc", "Nombre lu : 12" + point},
      {"1e3", "Nombre lu : 1" + point},
      {"26.5", std::nullopt},
      {"26  ", std::nullopt},  // blanks after the number change nothing
      {"abc", std::nullopt},   // no number: refused, not noticed
      {"", std::nullopt},
  };
  // The notice gives the number as read and not the typed text: -0,25 is reported as 0, without
  // its sign.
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

TEST_F(AskRealScreen, NumberLineSkipsEmptyLinesAndRefusesWhatIsNoNumber) {
  // Two empty lines take rows 1 and 2, then 106 stands on row 3 with its notice on row 4, and abc
  // on row 5 with its refusal on row 6. The 400 digits wrap, so their refusal is found from the
  // cursor.
  Keys("\r  \r106,5 mm\rabc\r1e400\r" + std::string(400, '9') + "\r0.5\r");
  platform::SetAttr(0x1F);
  EXPECT_EQ(toolkit::ReadNumberLine(), 106) << "the comma ends the number";
  EXPECT_EQ(Cells(4, 1, 52), "Nombre lu : 106 - le séparateur décimal est le point");
  EXPECT_EQ(toolkit::ReadNumberLine(), std::nullopt);
  EXPECT_EQ(Cells(6, 1, 22), "Ce n'est pas un nombre");
  EXPECT_EQ(toolkit::ReadNumberLine(), 1) << "no exponent: 1, with its notice";
  EXPECT_EQ(toolkit::ReadNumberLine(), std::nullopt);
  EXPECT_EQ(Cells(platform::Scr().WhereY() - 1, 1, 17), "Nombre trop grand");
  EXPECT_EQ(toolkit::ReadNumberLine(), 0.5);
}

}  // namespace
