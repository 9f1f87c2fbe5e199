// Sum of profile shifts for a centre distance and its split between pinion and wheel.
#include "gear/calc/shift_proposal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "gear/calc/geometry_calculation.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Pair;

struct ShiftExample {
  const char* name;
  testing::PairInput input;
  double entraxe;
  double sumx, correction, x1, x2;  // as shown to three decimals
};

const ShiftExample kShiftExamples[] = {
    {"Spur20x50", {.Z1 = 20, .Z2 = 50, .mno = 3}, 106, 0.345, 0.266, 0.438, -0.094},
    {"Helical17x51", {.Z1 = 17, .Z2 = 51, .beta = 15}, 71, 0.309, 0.338, 0.493, -0.184},
};

void PrintTo(const ShiftExample& example, std::ostream* os) { *os << example.name; }

class ShiftExampleTest : public ::testing::TestWithParam<ShiftExample> {};

TEST_P(ShiftExampleTest, ProposesTheShownSplit) {
  const ShiftExample& e = GetParam();
  const GearData g = Pair(e.input);
  const double sumx = SumOfShifts(g, e.entraxe);
  EXPECT_NEAR(sumx, e.sumx, 5e-4);
  EXPECT_NEAR(SplitCorrection(g.u, g.Z1), e.correction, 5e-4);
  const ShiftProposal p = ProposeShifts(g, sumx);
  EXPECT_NEAR(p.x1, e.x1, 5e-4);
  EXPECT_NEAR(p.x2, e.x2, 5e-4);
  EXPECT_DOUBLE_EQ(p.x1 + p.x2, sumx);
}

// The sum found for a centre distance, split any way, makes the pair run at that distance.
TEST_P(ShiftExampleTest, ProposalRunsAtTheWantedCentreDistance) {
  const ShiftExample& e = GetParam();
  GearData g = Pair(e.input);
  const ShiftProposal p = ProposeShifts(g, SumOfShifts(g, e.entraxe));
  g.x1 = p.x1;
  g.x2 = p.x2;
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  EXPECT_NEAR(g.aw, e.entraxe, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Examples, ShiftExampleTest, ::testing::ValuesIn(kShiftExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SumOfShifts, NoRealResultWhenBaseCirclesOverlap) {
  // Steep helix: 65 mm is above mno (Z1 + Z2) / 2 = 60 but below rb1 + rb2, about 70.75.
  const GearData g = Pair({.Z1 = 20, .Z2 = 40, .beta = 40});
  EXPECT_TRUE(std::isnan(SumOfShifts(g, 65)));
  EXPECT_TRUE(std::isfinite(SumOfShifts(g, 71)));
}

// Each curve passes through the tabulated split of its gear ratio, Z1 = 10 to 50.
TEST(SplitCorrection, CurvesPassThroughTheirTabulatedValues) {
  struct Curve {
    double u;
    double values[9];
  };
  const Curve curves[] = {
      {5, {0.500, 0.409, 0.345, 0.300, 0.263, 0.231, 0.195, 0.172, 0.154}},
      {3, {0.433, 0.363, 0.305, 0.263, 0.231, 0.200, 0.172, 0.150, 0.131}},
      {2, {0.325, 0.272, 0.227, 0.195, 0.168, 0.145, 0.127, 0.109, 0.095}},
      {1.5, {0.225, 0.181, 0.154, 0.131, 0.113, 0.100, 0.086, 0.077, 0.063}},
  };
  for (const Curve& curve : curves) {
    for (int i = 0; i < 9; ++i) {
      const double Z1 = 10 + 5 * i;
      EXPECT_NEAR(SplitCorrection(curve.u, Z1), curve.values[i], 2e-5)
          << "u=" << curve.u << " Z1=" << Z1;
    }
  }
}

TEST(SplitCorrection, InterpolatesLinearlyInTheRatio) {
  for (double Z1 : {12.0, 17.0, 33.0, 60.0}) {
    SCOPED_TRACE(Z1);
    EXPECT_EQ(SplitCorrection(1, Z1), 0);
    EXPECT_DOUBLE_EQ(SplitCorrection(8, Z1), SplitCorrection(5, Z1));
    EXPECT_DOUBLE_EQ(SplitCorrection(4, Z1), (SplitCorrection(5, Z1) + SplitCorrection(3, Z1)) / 2);
    EXPECT_DOUBLE_EQ(SplitCorrection(2.5, Z1),
                     (SplitCorrection(3, Z1) + SplitCorrection(2, Z1)) / 2);
    EXPECT_DOUBLE_EQ(SplitCorrection(1.75, Z1),
                     (SplitCorrection(2, Z1) + SplitCorrection(1.5, Z1)) / 2);
    EXPECT_DOUBLE_EQ(SplitCorrection(1.25, Z1), SplitCorrection(1.5, Z1) / 2);
  }
}

// Coming up to each curve from below reaches the curve: no jump between bands.
TEST(SplitCorrection, IsContinuousAtEachCurve) {
  for (double u : {1.5, 2.0, 3.0, 5.0}) {
    EXPECT_NEAR(SplitCorrection(u - 1e-9, 22), SplitCorrection(u, 22), 1e-8) << "u=" << u;
  }
}

TEST(SplitCorrection, RatioBelowOneTakesNoCorrection) { EXPECT_EQ(SplitCorrection(0.5, 20), 0); }

TEST(ProposeShifts, EqualGearsShareTheSumEqually) {
  const GearData g = Pair({.Z1 = 25, .Z2 = 25});
  const ShiftProposal p = ProposeShifts(g, 0.6);
  EXPECT_EQ(p.x1, 0.3);
  EXPECT_EQ(p.x2, 0.3);
}

}  // namespace
}  // namespace gear
