/*
 * Checks when a run saves its statistics on the way, how numbers are packed into six bytes, and
 * the two files written from the statistics tables. writeStatisticsFiles puts each generation into
 * a text line and into a 12-byte record of two packed numbers, the maximum first and then
 * moyTable's value. readStatisticsRecords restores those numbers from the records.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "optimiser/ga/real48.h"
#include "optimiser/ga/run_statistics.h"
#include "support/temp_dir.h"

namespace {

using optimiser::Real48;

TEST(IntermediateSave, AfterAFifthOfTheRunToTheNearestGeneration) {
  const struct {
    // The result is maxgen / 5 rounded to the nearest: 7 / 5 = 1.4 gives 1 and 8 / 5 = 1.6 gives
    // 2. A fifth never falls on an exact half, and 0 means no save on the way.
    int maxgen, save;
  } cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 1}, {7, 1}, {8, 2}, {10, 2}, {12, 2}, {13, 3}, {70, 14}};
  for (const auto& c : cases)
    EXPECT_EQ(optimiser::intermediateSaveGeneration(c.maxgen), c.save) << c.maxgen;
}

TEST(Real48, BytesOfValuesWorkedOutByHand) {
  // value = (1 + f / 2^39) * 2^(e - 129); e in byte 0, f in bytes 1..5, sign atop byte 5.
  const struct {
    double value;
    Real48 bytes;
    // Kept apart from value because a number that needs more than 39 fraction bits comes back
    // rounded, as 0.1 does.
    double decoded;
  } cases[] = {
      {0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0.0},
      {-0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0.0},
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, 1.0},    // 1 * 2^0
      {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}, -1.0},  // the sign bit only
      {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}, 0.5},    // 1 * 2^-1
      {0.75, {0x80, 0x00, 0x00, 0x00, 0x00, 0x40}, 0.75},  // 1.5 * 2^-1: f = 2^38
      {10.0, {0x84, 0x00, 0x00, 0x00, 0x00, 0x20}, 10.0},  // 1.25 * 2^3: f = 2^37
      {-2.5, {0x82, 0x00, 0x00, 0x00, 0x00, 0xA0}, -2.5},  // -1.25 * 2^1
      {-3.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0xC0}, -3.0},  // -1.5 * 2^1
      // 1.6 * 2^-4: f = 0.6 * 2^39 = 0x4CCCCCCCCC.CC..., rounded up to ...CD.
      {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, 0x1.999999999Ap-4},
      // 1 + 2^-39: the last fraction bit, in byte 1.
      {1 + 0x1p-39, {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}, 1 + 0x1p-39},
      // Just below 2: the fraction rounds up to 2^39 and carries into the exponent.
      {2 - 0x1p-45, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}, 2.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(optimiser::encodeReal48(c.value), c.bytes) << c.value;
    EXPECT_EQ(optimiser::decodeReal48(c.bytes), c.decoded) << c.value;
  }
}

TEST(Real48, FitnessesComeBackToWithinTheLastFractionBit) {
  for (double value : {9999999987.25, -123.456, 9.765625e-4, 1e-30, -7.5e20}) {
    const double back = optimiser::decodeReal48(optimiser::encodeReal48(value));
    // Rounding is off by at most half of the last fraction bit, 2^-40 of the leading power of two,
    // which is never larger than the value itself.
    EXPECT_NEAR(back, value, std::fabs(value) * 0x1p-40) << value;
  }
}

class StatisticsFiles : public ::testing::Test {
 protected:
  TempDir dir;
  optimiser::RunStatistics statistics;

  void FillFiveGenerations() {
    // Entry 0 is a filler, since generations count from 1. The values and their halves fit in 39
    // fraction bits, so they can be compared exactly after being read back.
    const double maxima[] = {0, 0.25, -0.0, 10, -2.5, 1e10};
    for (int g = 1; g <= 5; ++g) {
      statistics.maxTable[g] = maxima[g];
      statistics.moyTable[g] = maxima[g] / 2;
      statistics.bestStrings[g] = "b:=0" + std::to_string(g % 2);
    }
  }
};

TEST_F(StatisticsFiles, TextLinesAndTwelveByteRecordsAfterAnEmptyFirstOne) {
  FillFiveGenerations();
  optimiser::writeStatisticsFiles(statistics, 5);

  const std::string records = FileBytes(optimiser::kStatisticsRecords);
  ASSERT_EQ(records.size(), 72u) << "records 0 to 5";
  EXPECT_EQ(records.substr(0, 12), std::string(12, '\0'));
  // Record 3 starts at byte 3 * 12 = 36. 5 is 1.25 * 2^2, so its first byte is 129 + 2 = 0x83. The
  // length 12 has to be given because the literal contains zero bytes.
  EXPECT_EQ(records.substr(36, 12), std::string("\x84\0\0\0\0\x20\x83\0\0\0\0\x20", 12))
      << "generation 3: 10 and 5";
  EXPECT_EQ(records.substr(24, 12), std::string(12, '\0')) << "negative zero is zero";

  // A positive number has a space where a negative one has its minus, which keeps the columns
  // aligned.
  EXPECT_EQ(FileBytes(optimiser::kStatisticsText),
            "g1~max 2.5000000000E-01~moy 1.2500000000E-01~b:=01\r\n"
            "g2~max 0.0000000000E+00~moy 0.0000000000E+00~b:=00\r\n"
            "g3~max 1.0000000000E+01~moy 5.0000000000E+00~b:=01\r\n"
            "g4~max-2.5000000000E+00~moy-1.2500000000E+00~b:=00\r\n"
            "g5~max 1.0000000000E+10~moy 5.0000000000E+09~b:=01\r\n");
}

TEST_F(StatisticsFiles, RecordsAreReadBackFromRecordOneToTheEnd) {
  FillFiveGenerations();
  optimiser::writeStatisticsFiles(statistics, 5);
  optimiser::RunStatistics loaded;
  // A marker just past the last record, to show whether reading touches entries beyond the file.
  loaded.maxTable[6] = 42;
  // The count leaves out the empty record 0: 72 / 12 - 1 = 5.
  EXPECT_EQ(optimiser::readStatisticsRecords(loaded), 5);
  for (int g = 1; g <= 5; ++g) {
    EXPECT_EQ(loaded.maxTable[g], statistics.maxTable[g]) << g;
    EXPECT_EQ(loaded.moyTable[g], statistics.moyTable[g]) << g;
  }
  EXPECT_EQ(loaded.maxTable[6], 42) << "entries past the file are left alone";
}

}  // namespace
