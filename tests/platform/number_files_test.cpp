#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace {

TEST(NumberFormat, ExponentNotationOfWidth17) {
  EXPECT_EQ(platform::FormatExponent(20), " 2.0000000000E+01");
  EXPECT_EQ(platform::FormatExponent(-0.094), "-9.4000000000E-02");
  EXPECT_EQ(platform::FormatExponent(0), " 0.0000000000E+00");
  EXPECT_EQ(platform::FormatExponent(1500), " 1.5000000000E+03");
  EXPECT_EQ(platform::FormatExponent(-0.0), " 0.0000000000E+00");
}

TEST(NumberFormat, ExponentNotationRoundsAnExactHalfAwayFromZero) {
  // A tie is a double whose exact decimal expansion stops on a 5 just past the last digit
  // shown; a double that only reads as one (1.2345 is 1.23449999...) is rounded as it lies.
  const double tie = 9999992009.25;
  const struct {
    double v;
    int width;
    const char* text;
  } cases[] = {
      {tie, 17, " 9.9999920093E+09"},
      {-tie, 17, "-9.9999920093E+09"},
      {std::nextafter(tie, 0.0), 17, " 9.9999920092E+09"},
      {12345, 10, " 1.235E+04"},
      {123450000, 10, " 1.235E+08"},  // a whole number: the 5, then zeros
      {1.0625, 10, " 1.063E+00"},
      {-1.0625, 10, "-1.063E+00"},
      {std::nextafter(1.0625, 0.0), 10, " 1.062E+00"},
      {1.2345, 10, " 1.234E+00"},
      {1.03125, 10, " 1.031E+00"},  // a 5 further on is less than a half
      {99995, 10, " 1.000E+05"},    // the half carries into the exponent
      {99999999999.5, 17, " 1.0000000000E+11"},
      {-0.0625, 8, "-6.3E-02"},
      {0x1p-30, 26, " 9.3132257461547851563E-10"},  // 21 digits, beyond 64-bit integers
      {std::nextafter(0x1p-30, 0.0), 26, " 9.3132257461547841223E-10"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::FormatExponent(c.v, c.width), c.text) << c.v << " width " << c.width;
}

TEST(NumberFormat, FixedPoint) {
  EXPECT_EQ(platform::FormatFixed(20, 3, 0), " 20");
  EXPECT_EQ(platform::FormatFixed(3, 3, 5), "3.00000");
  EXPECT_EQ(platform::FormatFixed(0.3449, 1, 3), "0.345");
  EXPECT_EQ(platform::FormatFixed(-0.0936, 1, 3), "-0.094");
  // Exact halves are rounded away from zero; values near a half are rounded as they lie.
  EXPECT_EQ(platform::FormatFixed(1.25, 1, 1), "1.3");
  EXPECT_EQ(platform::FormatFixed(4.5, 2, 0), " 5");
  EXPECT_EQ(platform::FormatFixed(-0.0625, 1, 3), "-0.063");
  EXPECT_EQ(platform::FormatFixed(2.5, 1, 0), "3");
  EXPECT_EQ(platform::FormatFixed(0.345, 1, 3), "0.345");
  EXPECT_EQ(platform::FormatFixed(1.0049999, 1, 2), "1.00");
  EXPECT_EQ(platform::FormatFixed(1e300, 2, 3).size(), 305u);
  // A half of a large number, whose neighbouring double lies past the next number shown; a
  // half that carries into a new digit; a half of many decimals.
  EXPECT_EQ(platform::FormatFixed(0x1p50 + 0.25, 1, 1), "1125899906842624.3");
  EXPECT_EQ(platform::FormatFixed(-(0x1p50 + 0.25), 1, 1), "-1125899906842624.3");
  EXPECT_EQ(platform::FormatFixed(9.95, 1, 1), "9.9");  // 9.949999...: no half
  EXPECT_EQ(platform::FormatFixed(99.5, 5, 0), "  100");
  EXPECT_EQ(platform::FormatFixed(0x1p-30, 1, 29), "0.00000000093132257461547851563");
}

class InTempDir : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(InTempDir, ReaderSkipsBlanksAndReadsZeroPastTheEnd) {
  platform::NumberReader reader("t", " 2.0E+01\t-3\r\n\r\n 4.5  7\n");
  EXPECT_EQ(reader.Real(), 20);
  EXPECT_EQ(reader.Real(), -3);
  EXPECT_EQ(reader.Real(), 4.5);
  EXPECT_EQ(reader.Integer(), 7);
  EXPECT_EQ(reader.Real(), 0);
  EXPECT_EQ(reader.Integer(), 0);
}

TEST_F(InTempDir, TextThatIsNotANumberNamesTheFileLineAndPosition) {
  platform::NumberReader reader("geo.don", "1\r\n2 deux\r\n4");
  reader.Real();
  reader.Real();
  try {
    reader.Real();
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.file(), "geo.don");
    EXPECT_EQ(platform::Utf8FromCp437(error.reason()),
              "ligne 2, le nombre n° 3 (\"deux\") n'est pas un nombre");
  }
  platform::NumberReader integers("pui.don", "\n\n7.5");
  try {
    integers.Integer();
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(platform::Utf8FromCp437(error.reason()),
              "ligne 3, le nombre n° 1 (\"7.5\") n'est pas un entier");
  }
}

TEST_F(InTempDir, NamesMatchWithoutRegardToCase) {
  std::ofstream("GEO.DON") << "1 2 3";
  EXPECT_EQ(platform::NumberReader::Open("geo.don").Real(), 1);
  platform::WriteTextFile("Geo.Don", "9");
  EXPECT_EQ(platform::ReadTextFile("geo.don"), "9");
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1) << "the existing file is overwritten, no second one appears";
}

TEST_F(InTempDir, MissingFileIsAFileErrorWithAFrenchReason) {
  try {
    platform::ReadTextFile("absent.don");
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.file(), "absent.don");
    EXPECT_EQ(error.reason(), "fichier introuvable");
  }
}

TEST_F(InTempDir, AppendAddsToTheEnd) {
  platform::AppendTextFile("LPT1", "a\r\n");
  platform::AppendTextFile("lpt1", "b\r\n");
  EXPECT_EQ(platform::ReadTextFile("LPT1"), "a\r\nb\r\n");
}

}  // namespace
