// Code page 437 and UTF-8: every character shown comes back from its glyph.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Cp437, EveryCharacterComesBackFromItsGlyph) {
  // 0 is shown as a blank and comes back as the blank; every other code is its own glyph.
  for (int c = 1; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(Cp437FromUtf8(Utf8FromCp437(one)), one) << "code " << c;
  }
  EXPECT_EQ(Cp437FromUtf8(Utf8FromCp437(std::string(1, '\0'))), " ");
}

// The screen shows 0x7F as a house, as the terminal draws it; the log and the spooler get
// no DEL control character.
TEST(Cp437, Code7FIsTheHouseGlyph) {
  EXPECT_EQ(Utf8FromCp437("a\x7f"), "a⌂");
  EXPECT_EQ(Cp437FromUtf8("⌂"), "\x7f");
}

// Code page 437 has one character for the Greek beta and the sharp s: the labels mean beta,
// so it is shown as β, and both typed characters come back to it.
TEST(Cp437, GreekBetaIsTheSharpSCode) {
  EXPECT_EQ(Cp437FromUtf8("εβ"), "\xee\xe1");
  EXPECT_EQ(Cp437FromUtf8("ß"), "\xe1");
  EXPECT_EQ(Cp437ToUnicode(0xE1), U'β');
  EXPECT_EQ(Utf8FromCp437("\xee\xe1"), "εβ");
  EXPECT_EQ(Utf8LinesFromCp437("\xe1=0\r\n"), "β=0\r\n");
}

// A file people read keeps its line ends, whichever they are, and gets its accents in UTF-8.
TEST(Cp437, LinesOfAFileKeepTheirLineEnds) {
  EXPECT_EQ(Utf8LinesFromCp437("R\x82sultats\r\n\r\nd\x82g\n\nfin"), "Résultats\r\n\r\ndég\n\nfin");
  EXPECT_EQ(Utf8LinesFromCp437("\n\xf8\r\n"), "\n°\r\n");
  EXPECT_EQ(Utf8LinesFromCp437(""), "");
}

}  // namespace
}  // namespace platform
