// Dynamic, reliability, face load and transverse load factors.
#include "gear/calc/load_factors.h"

#include <gtest/gtest.h>

#include <ostream>

namespace gear {
namespace {

// Fills a bare GearData with the inputs a factor needs, calls the factor function and compares its
// return value with the expected figure. Where quality or tooth type falls outside a table, the
// function hands back what the record's own field already held, so those tests first plant an odd
// value such as 7 or 9. Reliability differs: a setting off its table gives 1.25.
struct DynamicCase {
  std::uint8_t Q;
  double beta, epsbeta, Kv;
};

std::ostream& operator<<(std::ostream& os, const DynamicCase& c) {
  return os << "Q " << int{c.Q} << ", beta " << c.beta << ", epsbeta " << c.epsbeta;
}

class DynamicFactorTest : public ::testing::TestWithParam<DynamicCase> {};

// vt1 = 10 m/s and Z1 = 20 give w = 2.
TEST_P(DynamicFactorTest, SlopeByQualityAndGearType) {
  GearData g;
  g.vt1 = 10;
  g.Z1 = 20;
  g.Q = GetParam().Q;
  g.beta = GetParam().beta;
  g.epsbeta = GetParam().epsbeta;
  EXPECT_NEAR(DynamicFactor(g), GetParam().Kv, 1e-12);
}

// The figures read as 1 + slope · w with w = 2: quality 6 gives 1 + 2 · 0.063 = 1.126 for a spur
// gear and 1 + 2 · 0.0348 = 1.0696 at full overlap. The 0.99 case matches the mean of both slopes,
// 0.0489.
INSTANTIATE_TEST_SUITE_P(Cases, DynamicFactorTest,
                         ::testing::Values(DynamicCase{6, 0, 0, 1.126},
                                           DynamicCase{6, 0, 1.5, 1.126},  // Spur whatever epsbeta.
                                           DynamicCase{6, 15, 1, 1.0696},  // Full overlap at 1.
                                           DynamicCase{6, 15, 0.99, 1.0978},
                                           DynamicCase{3, 15, 2, 1.022},
                                           DynamicCase{10, 0, 0, 1.52}));

TEST(DynamicFactor, QualityOutsideTheTableLeavesKv) {
  GearData g;
  g.vt1 = 10;
  g.Z1 = 20;
  g.Kv = 7;
  for (std::uint8_t Q : {0, 2, 11}) {
    g.Q = Q;
    EXPECT_EQ(DynamicFactor(g), 7) << "Q = " << int{Q};
  }
}

TEST(ReliabilityFactor, RoundsTheSettingToTheTable) {
  GearData g;
  // 0.00996 is 0.0100 to four decimals and so finds the entry for 0.01, while 0.05 lies between
  // two entries and is not interpolated.
  const std::pair<double, double> cases[] = {{0.0001, 1.21}, {0.001, 1.12}, {0.01, 1}, {0.1, 0.86},
                                             {0.00996, 1},   {0.05, 1.25},  {0, 1.25}};
  for (const auto& [Fiab, Kr] : cases) {
    g.Fiab = Fiab;
    EXPECT_EQ(ReliabilityFactor(g), Kr) << "Fiab = " << Fiab;
  }
}

TEST(FaceLoadFactor, ByToothTypeAndQuality) {
  GearData g;
  g.typedenture = '2';
  g.Q = 5;
  g.b = g.dw1 = 40;
  EXPECT_NEAR(FaceLoadFactor(g), 1.2846, 1e-12);
  g.typedenture = '1';
  g.Q = 8;
  // b is still 40, so b / dw1 = 0.8 and its square is the 0.64 below.
  g.dw1 = 50;
  EXPECT_NEAR(FaceLoadFactor(g), 1.23 + 0.18 * 0.64 + 0.00061 * 40, 1e-12);
}

TEST(FaceLoadFactor, UncoveredDataLeavesKhb) {
  GearData g;
  g.b = g.dw1 = 40;
  g.Khb = 9;
  g.typedenture = '1';
  g.Q = 4;
  EXPECT_EQ(FaceLoadFactor(g), 9);
  g.Q = 9;
  EXPECT_EQ(FaceLoadFactor(g), 9);
  g.Q = 6;
  g.typedenture = '3';
  EXPECT_EQ(FaceLoadFactor(g), 9);
}

TEST(TransverseLoadFactor, ByQualityAndGearType) {
  GearData g;
  g.Kha = 9;
  struct Case {
    std::uint8_t Q;
    double spur, helical;
  };
  const Case cases[] = {{3, 1, 1}, {6, 1, 1}, {7, 1, 1.1}, {8, 1.1, 1.2}, {9, 9, 9}};
  for (const Case& c : cases) {
    g.Q = c.Q;
    g.beta = 0;
    EXPECT_EQ(TransverseLoadFactor(g), c.spur) << "spur, Q = " << int{c.Q};
    // A negative angle counts as helical too: the hand of the helix does not matter.
    g.beta = -12;
    EXPECT_EQ(TransverseLoadFactor(g), c.helical) << "helical, Q = " << int{c.Q};
  }
}

}  // namespace
}  // namespace gear
