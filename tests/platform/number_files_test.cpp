#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(InTempDir, TextThatIsNotANumberNamesTheFileAndPosition) {
  platform::NumberReader reader("geo.don", "1 2 deux 4");
  reader.Real();
  reader.Real();
  try {
    reader.Real();
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.file(), "geo.don");
    EXPECT_NE(error.reason().find("3"), std::string::npos);
    EXPECT_NE(error.reason().find("deux"), std::string::npos);
  }
  platform::NumberReader integers("pui.don", "7.5");
  EXPECT_THROW(integers.Integer(), platform::FileError);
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
