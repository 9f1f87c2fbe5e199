// Tooth-root bending factors: charts, analytical variant and the shared factors.
#include "gear/calc/bending_factors.h"

#include <gtest/gtest.h>

#include <ostream>

#include "gear/calc/gear_math.h"
#include "tests/gear/rated_pair.h"

namespace gear {
namespace {

using testing::RatedSpurPair;

struct ChartCase {
  double zv, x, value;
};

std::ostream& operator<<(std::ostream& os, const ChartCase& c) {
  return os << "zv " << c.zv << ", x " << c.x;
}

class ChartFormFactorTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartFormFactorTest, ReadsTheCurves) {
  EXPECT_NEAR(ChartFormFactor(GetParam().zv, GetParam().x), GetParam().value, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartFormFactorTest,
    ::testing::Values(ChartCase{20, 0, 2.8},           // zv = 20 is in the first range.
                      ChartCase{40, 0.25, 2.24375},    // Halfway between 0.2 and 0.3.
                      ChartCase{60, -0.15, 2.3815},    // Halfway between -0.2 and -0.1.
                      ChartCase{30, 0.3, 2.256},       // A grid shift takes its curve.
                      ChartCase{40, 0.45, 2.12925},    // Between 0.4 and 0.5.
                      ChartCase{40, 0.5, 2.099},       //
                      ChartCase{40, 0.7, 2.099},       // Above 0.5: the 0.5 curve.
                      ChartCase{10, -0.4, 6.528},      //
                      ChartCase{20, -0.45, 1.871},     // Towards the missing curve.
                      ChartCase{20, -0.5, 0},          // The missing curve reads 0.
                      ChartCase{20, -0.8, 0},          //
                      ChartCase{25, -0.5, 3.8345},     // Present from zv > 20.
                      ChartCase{30, -0.9, 3.284},      // Below -0.5: the -0.5 curve.
                      ChartCase{100, 0.5, 2.06},       // zv = 100 is in the fifth range,
                      ChartCase{101, 0.5, 2.06293}));  // the sixth steps up past it.

// The chart's curves are drawn to meet at the range limits; a mistyped value breaks that.
TEST(ChartFormFactor, CurvesMeetAtTheRangeLimits) {
  constexpr double kJustAbove = 1e-9;
  for (double x : {0.5, 0.4, 0.3, 0.2, 0.1, 0.0, -0.1, -0.2, -0.3, -0.4, -0.5}) {
    for (double zv : {20.0, 30.0, 50.0, 80.0}) {
      if (zv == 20 && x == -0.5) continue;
      EXPECT_NEAR(ChartFormFactor(zv + kJustAbove, x), ChartFormFactor(zv, x), 5e-4)
          << "zv " << zv << ", x " << x;
    }
    const double step = ChartFormFactor(100 + kJustAbove, x) - ChartFormFactor(100, x);
    if (x >= 0.3) {
      EXPECT_GE(step, 0.003 - 1e-9) << "x " << x;
      EXPECT_LE(step, 0.004 + 1e-9) << "x " << x;
    } else {
      EXPECT_NEAR(step, 0, 5e-4) << "x " << x;
    }
  }
  // The curve for -0.5, absent up to 20 virtual teeth, is there just past them.
  EXPECT_NEAR(ChartFormFactor(20 + kJustAbove, -0.5), 4.385, 1e-6);
}

class ChartStressCorrectionTest : public ::testing::TestWithParam<ChartCase> {};

// The curves are given to three or four decimals at their nodes.
TEST_P(ChartStressCorrectionTest, ReadsTheCurves) {
  EXPECT_NEAR(ChartStressCorrection(GetParam().zv, GetParam().x), GetParam().value, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartStressCorrectionTest,
    ::testing::Values(
        // At a node the products that hold its factor vanish, leaving the first terms.
        ChartCase{20, 0, 1.551}, ChartCase{20, 0.5, 1.8}, ChartCase{20, -0.5, 1.334},
        ChartCase{30, 0, 1.62}, ChartCase{60, 0, 1.724}, ChartCase{80, 0.5, 1.917},
        ChartCase{80, -0.5, 1.6},
        // The polynomials meet the straight lines at zv = 100.
        ChartCase{100, 0, 1.796}, ChartCase{100, 0.5, 1.925}, ChartCase{100, -0.5, 1.645},
        ChartCase{150, 0, 1.828}, ChartCase{150, 0.5, 1.9375}, ChartCase{150, -0.5, 1.6975},
        // Between the curves, and beyond them on the same straight line.
        ChartCase{20, 0.25, 1.6755}, ChartCase{150, -0.25, 1.76275}, ChartCase{150, 0.7, 1.9813}));

// At zv = 10 every Newton product is large (P10 is about 8e16): one unit in the last digit
// of any coefficient moves the value by at least 4e-9.
TEST(ChartStressCorrection, EveryCoefficientCountsBelowTheNodes) {
  EXPECT_NEAR(ChartStressCorrection(10, 0), 1.4100000113525, 1e-10);
  EXPECT_NEAR(ChartStressCorrection(10, 0.5), 1.6799999683243, 1e-10);
  EXPECT_NEAR(ChartStressCorrection(10, -0.5), 1.1950000049408, 1e-10);
}

TEST(VirtualTeeth, DividesByTheCubeOfTheHelixCosine) {
  EXPECT_EQ(VirtualTeeth(20, 0), 20);
  EXPECT_NEAR(VirtualTeeth(20, 20), 24.10308, 1e-5);
}

TEST(FormAndStressCorrectionFactors, AnalyserReadsTheChartsForEachGear) {
  GearData g = RatedSpurPair();
  g.x2 = 0.25;
  FormFactors(g, gear::CalcVariant::Analyser);
  StressCorrectionFactors(g, gear::CalcVariant::Analyser);
  EXPECT_NEAR(g.Yfa1, 2.8, 1e-12);
  EXPECT_NEAR(g.Ysa1, 1.551, 1e-12);
  EXPECT_NEAR(g.Yfa2, 2.24375, 1e-9);
  EXPECT_NEAR(g.Ysa2, (1.672 + 1.871) / 2, 1e-5);
}

TEST(FormAndStressCorrectionFactors, VirtualTeethUseTheReferenceHelixAngle) {
  GearData g = RatedSpurPair();
  g.beta = 20;
  g.betaw = 0.4;
  FormFactors(g, gear::CalcVariant::Analyser);
  EXPECT_NEAR(g.Yfa1, 3.358 - 0.0279 * 24.1030802, 1e-7);
}

TEST(FormAndStressCorrectionFactors, OptimiserComputesThemFromTheTooth) {
  GearData g = RatedSpurPair();
  g.s1 = g.s2 = kPi;
  FormFactors(g, gear::CalcVariant::Optimiser);
  StressCorrectionFactors(g, gear::CalcVariant::Optimiser);
  EXPECT_NEAR(g.Yfa1, 2.5008726, 1e-7);
  EXPECT_NEAR(g.Ysa1, 1.8421954, 1e-7);
  EXPECT_NEAR(g.Yfa2, 2.6479899, 1e-7);
  EXPECT_NEAR(g.Ysa2, 1.8421954, 1e-7);

  // Pinion shifted by 0.5: larger tip, thicker tooth, working circle of 40.631 mm.
  g.x1 = 0.5;
  g.ra1 = 23;
  g.dw1 = 40.631;
  g.s1 = (kHalfPi + Tan(Radians(20))) * 2;
  FormFactors(g, gear::CalcVariant::Optimiser);
  StressCorrectionFactors(g, gear::CalcVariant::Optimiser);
  EXPECT_NEAR(g.Yfa1, 2.4588181, 1e-7);
  EXPECT_NEAR(g.Ysa1, 1.8688101, 1e-7);
}

TEST(BendingContactRatioFactor, FromTheTransverseRatio) {
  GearData g;
  g.epsalpha = 1.5;
  EXPECT_DOUBLE_EQ(BendingContactRatioFactor(g), 0.75);
}

TEST(BendingHelixAngleFactor, LimitedByOverlapAndFloor) {
  GearData g;
  struct Case {
    double epsbeta, beta, Ybeta;
  };
  const Case cases[] = {{1.5, 15, 0.875},  // Overlap counted as 1.
                        {1.5, 40, 0.75},   // 0.667 raised to the floor 1 - 0.25.
                        {0.5, 15, 0.9375},
                        {0.5, 60, 0.875},
                        {0, 0, 1}};
  for (const Case& c : cases) {
    g.epsbeta = c.epsbeta;
    g.beta = c.beta;
    EXPECT_NEAR(BendingHelixAngleFactor(g), c.Ybeta, 1e-12)
        << "epsbeta = " << c.epsbeta << ", beta = " << c.beta;
  }
}

struct LifeCase {
  char typeacier;
  double NL, Ynt;
};

std::ostream& operator<<(std::ostream& os, const LifeCase& c) {
  return os << "steel " << c.typeacier << ", NL " << c.NL;
}

class BendingLifeFactorTest : public ::testing::TestWithParam<LifeCase> {};

TEST_P(BendingLifeFactorTest, FollowsTheCurveOfTheSteel) {
  GearData g;
  g.typeacier = GetParam().typeacier;
  g.NL1 = GetParam().NL;
  g.NL2 = 1e10;
  BendingLifeFactors(g);
  EXPECT_NEAR(g.Ynt1, GetParam().Ynt, 1e-7);
  EXPECT_EQ(g.Ynt2, 1);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, BendingLifeFactorTest,
                         ::testing::Values(LifeCase{'1', 1e4, 2.5}, LifeCase{'1', 10001, 2.5872971},
                                           LifeCase{'1', 3e5, 1.4677993}, LifeCase{'1', 3e6, 1},
                                           LifeCase{'2', 1000, 2.5}, LifeCase{'2', 1001, 2.5108399},
                                           LifeCase{'2', 3e5, 1.3031668}, LifeCase{'2', 3e6, 1},
                                           LifeCase{'3', 1000, 1.2}, LifeCase{'3', 1001, 1.1008300},
                                           LifeCase{'3', 3e5, 1.0280163}, LifeCase{'3', 3e6, 1},
                                           // Just past 3e6 the curves would fall below 1.
                                           LifeCase{'1', 3.3e6, 1}, LifeCase{'2', 3.3e6, 1},
                                           LifeCase{'3', 3.3e6, 1}));

TEST(RelativeSurfaceFactor, SmoothBelowOneMicronThenTheCurve) {
  GearData g;
  struct Case {
    char typeacier;
    double Rtm, Yrrelt;
  };
  const Case cases[] = {{'1', 0, 1.12},      {'2', 0.99, 1.07},   {'3', 0.5, 1.025},
                        {'1', 1, 1.1070318}, {'1', 9, 1.0080285}, {'2', 9, 1.0050996},
                        {'3', 9, 1.0022626}};
  for (const Case& c : cases) {
    g.typeacier = c.typeacier;
    g.Rtm = c.Rtm;
    EXPECT_NEAR(RelativeSurfaceFactor(g), c.Yrrelt, 1e-7)
        << "steel " << c.typeacier << ", Rtm = " << c.Rtm;
  }
}

TEST(RelativeSurfaceFactor, UndefinedFrom40MicronsLeavesIt) {
  GearData g;
  g.typeacier = '1';
  g.Rtm = 40;
  g.Yrrelt = 0.5;
  EXPECT_EQ(RelativeSurfaceFactor(g), 0.5);
}

TEST(SizeFactor, ByModuleAndSteel) {
  GearData g;
  struct Case {
    double mno, through, caseHardened, nitrided;
  };
  const Case cases[] = {{5, 1, 1, 1},
                        {5.5, 0.997, 0.995, 0.9925},
                        {10, 0.97, 0.95, 0.925},
                        {30, 0.85, 0.75, 0.7},
                        {40, 0.85, 0.75, 0.7}};
  for (const Case& c : cases) {
    g.mno = c.mno;
    g.typeacier = '1';
    EXPECT_NEAR(SizeFactor(g), c.through, 1e-12) << "mno = " << c.mno;
    g.typeacier = '2';
    EXPECT_NEAR(SizeFactor(g), c.caseHardened, 1e-12) << "mno = " << c.mno;
    g.typeacier = '3';
    EXPECT_NEAR(SizeFactor(g), c.nitrided, 1e-12) << "mno = " << c.mno;
  }
}

TEST(NotchSensitivityFactors, FromEachGearsStressCorrection) {
  GearData g;
  g.Ysa1 = 2;
  g.Ysa2 = 1.5;
  struct Case {
    char typeacier;
    double Ysrelt1, Ysrelt2;
  };
  const Case cases[] = {{'1', 1.0178, 0.9821}, {'2', 1.0154, 0.99255}, {'3', 1.054, 0.9455}};
  for (const Case& c : cases) {
    g.typeacier = c.typeacier;
    NotchSensitivityFactors(g);
    EXPECT_NEAR(g.Ysrelt1, c.Ysrelt1, 1e-12) << "steel " << c.typeacier;
    EXPECT_NEAR(g.Ysrelt2, c.Ysrelt2, 1e-12) << "steel " << c.typeacier;
  }
}

}  // namespace
}  // namespace gear
