// Working geometry, contact ratios and slidings of known pairs.
#include "gear/calc/geometry_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "gear/calc/gear_math.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Pair;

struct Expected {
  const char* name;
  double GearData::*field;
  double value;
  double tolerance;  // half a unit of the last digit known for the value
};

struct WorkedPair {
  std::string name;
  testing::PairInput input;
  std::vector<Expected> expected;
};

void PrintTo(const WorkedPair& pair, std::ostream* os) { *os << pair.name; }

class GeometryWorkedPair : public ::testing::TestWithParam<WorkedPair> {};

TEST_P(GeometryWorkedPair, MatchesHandCalculation) {
  GearData g = Pair(GetParam().input);
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  for (const Expected& e : GetParam().expected) {
    EXPECT_NEAR(g.*e.field, e.value, e.tolerance) << e.name;
  }
}

const WorkedPair kWorkedPairs[] = {
    {"SpurWithoutShifts",
     {.Z1 = 20, .Z2 = 40},
     {{"alphat", &GearData::alphat, 0.349066, 5e-7},
      {"alphawt", &GearData::alphawt, 0.349066, 5e-7},
      {"alphaw", &GearData::alphaw, 20, 1e-9},
      {"mt", &GearData::mt, 2, 1e-12},
      {"mw", &GearData::mw, 2, 1e-9},
      {"a0", &GearData::a0, 60, 1e-9},
      {"aw", &GearData::aw, 60, 1e-9},
      {"d1", &GearData::d1, 40, 1e-12},
      {"d2", &GearData::d2, 80, 1e-12},
      {"dw1", &GearData::dw1, 40, 1e-9},
      {"dw2", &GearData::dw2, 80, 1e-9},
      {"b", &GearData::b, 20, 1e-12},
      {"ra1", &GearData::ra1, 22, 1e-12},
      {"ra2", &GearData::ra2, 42, 1e-12},
      {"rb1", &GearData::rb1, 18.7939, 5e-5},
      {"rb2", &GearData::rb2, 37.5877, 5e-5},
      {"omega1", &GearData::omega1, 157.08, 5e-3},
      {"betaw", &GearData::betaw, 0, 0},
      {"epsalpha", &GearData::epsalpha, 1.63519, 5e-6},
      {"epsbeta", &GearData::epsbeta, 0, 0},
      {"epsgamma", &GearData::epsgamma, 1.63519, 5e-6},
      {"gT1", &GearData::gT1, -0.680433, 5e-7},
      {"gT2", &GearData::gT2, 0.431446, 5e-7}}},
    {"SpurPinionShifted",
     {.Z1 = 20, .Z2 = 40, .x1 = 0.5},
     {{"alphaw", &GearData::alphaw, 22.3167, 5e-5},
      {"mw", &GearData::mw, 2.03155, 5e-6},
      {"aw", &GearData::aw, 60.9465, 5e-5},
      {"dw1", &GearData::dw1, 40.631, 5e-4},
      {"dw2", &GearData::dw2, 81.262, 5e-4}}},
    {"SpurShiftedForCentreDistance106",
     {.Z1 = 20, .Z2 = 50, .x1 = 0.438, .x2 = -0.094, .mno = 3},
     {{"aw", &GearData::aw, 105.997, 5e-4}}},
    // Path of contact from the tip circles ra = d/2 + mno (1 + x): sqrt(20.5857² - 16.4693²)
    // + sqrt(54.4311² - 49.4079²) - (16.4693 + 49.4079) tan 21.8968° = 12.3504 + 22.8387
    // - 26.4782 = 8.7110 mm, over the base pitch pi 2.07055 cos 20.647° = 6.0870 mm.
    {"Helical",
     {.Z1 = 17, .Z2 = 51, .x1 = 0.493, .x2 = -0.184, .beta = 15, .K = 12},
     {{"alphat", &GearData::alphat, 0.360356, 5e-7},
      {"mt", &GearData::mt, 2.07055, 5e-6},
      {"alphaw", &GearData::alphaw, 21.8968, 5e-5},
      {"aw", &GearData::aw, 70.9992, 5e-5},
      {"betaw", &GearData::betaw, 0.263931, 5e-7},
      {"epsalpha", &GearData::epsalpha, 1.43107, 5e-6},
      {"epsbeta", &GearData::epsbeta, 0.988616, 5e-7},
      {"epsgamma", &GearData::epsgamma, 2.41969, 5e-5}}},
    {"EqualGears",
     {.Z1 = 30, .Z2 = 30},
     {{"gT1", &GearData::gT1, -0.475741, 5e-7}, {"gT2", &GearData::gT2, 0.475741, 5e-7}}},
    // The wheel's tip passes T1: the approach sliding exceeds 1 in size.
    {"WheelTipBeyondPinionTangency", {.Z1 = 14, .Z2 = 50}, {{"gT1", &GearData::gT1, -1.134, 5e-4}}},
};

INSTANTIATE_TEST_SUITE_P(Pairs, GeometryWorkedPair, ::testing::ValuesIn(kWorkedPairs),
                         [](const auto& info) { return info.param.name; });

TEST(WorkingPressureAngle, SolvesTheInvoluteEquationWithinTheBand) {
  GearData g = Pair({.Z1 = 20, .Z2 = 40, .x1 = 0.5});
  BasicGeometry(g, gear::CalcVariant::Analyser);
  const double phi = WorkingPressureAngle(g);
  const double wanted = Inv(Radians(20)) + 2 * 0.5 * Tan(Radians(20)) / 60;
  EXPECT_NEAR(Inv(phi), wanted, 1e-8);
  EXPECT_EQ(g.alphawt, phi);
  EXPECT_DOUBLE_EQ(g.alphaw, 180 * phi / kPi);
}

TEST(WorkingPressureAngle, ZeroShiftSumKeepsTheTransverseAngleExactly) {
  GearData g = Pair({.Z1 = 20, .Z2 = 40, .x1 = 0.4, .x2 = -0.4});
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  EXPECT_EQ(g.alphawt, g.alphat);
  EXPECT_EQ(g.aw, g.a0);
}

// Where Newton's method stops short of the root (a step leaves 10..30 degrees, or the
// transverse angle lies outside that band so no step is made), the root of the involute
// equation is still found. Expected values: bisection of tan(phi) - phi = V by hand, with
// V = inv(alphat) + 2 (x1 + x2) tan(alpha) / (Z1 + Z2); aw = a0 cos(alphat) / cos(alphawt);
// epsalpha from the tip, base and working circles.
TEST(WorkingPressureAngle, UnconvergedNewtonEndsOnTheRoot) {
  struct Case {
    const char* what;
    testing::PairInput input;
    double alphaw, aw;
  };
  const Case cases[] = {
      {"spur, first step lands at 30.79 degrees",
       {.Z1 = 14, .Z2 = 21, .x1 = 0.6, .x2 = 0.6, .mno = 4},
       27.342666220683,
       74.051898861635},
      {"helical 15 degrees, step leaves the band",
       {.Z1 = 13, .Z2 = 17, .x1 = 0.6, .x2 = 0.5, .mno = 4, .beta = 15},
       28.025770846426,
       65.848541390633},
      {"transverse angle 31.33 degrees, above the band",
       {.Z1 = 20, .Z2 = 40, .x1 = 0.5, .x2 = 0.3, .mno = 4, .alpha = 25, .beta = 40},
       33.121666206263,
       159.768083805715},
      {"transverse angle 8 degrees, below the band",
       {.Z1 = 20, .Z2 = 40, .x1 = 0.5, .alpha = 8},
       12.174644524449,
       60.783138390518},
      {"large shifts overshooting to 51.5 degrees",
       {.Z1 = 20, .Z2 = 40, .x1 = 3, .x2 = 3},
       34.806510823858,
       68.667192605681},
  };
  for (const Case& c : cases) {
    GearData g = Pair(c.input);
    GeometryCalculation(g, gear::CalcVariant::Analyser);
    EXPECT_NEAR(g.alphaw, c.alphaw, 1e-9) << c.what;
    EXPECT_NEAR(g.aw, c.aw, 1e-9) << c.what;
    EXPECT_NEAR(Inv(g.alphawt), WorkingInvolute(g), 1e-15) << c.what;
  }
  GearData spur = Pair(cases[0].input);
  GeometryCalculation(spur, gear::CalcVariant::Analyser);
  EXPECT_NEAR(spur.epsalpha, 1.368796895103, 1e-9);
}

// At or below the sum of shifts where inv(alphawt) would be zero there is no working angle;
// just above it there is a small one. For 12/12 teeth at 20 degrees that sum is
// -inv(20 deg) 24 / (2 tan 20 deg) = -0.491393 by hand.
TEST(WorkingPressureAngle, NoAngleWhereTheInvoluteTargetIsNotPositive) {
  GearData g = Pair({.Z1 = 12, .Z2 = 12, .x1 = -0.5, .x2 = -0.5});
  BasicGeometry(g, gear::CalcVariant::Analyser);
  EXPECT_NEAR(SmallestShiftSum(g), -0.491393497646, 1e-9);
  EXPECT_FALSE(HasWorkingAngle(g));
  EXPECT_TRUE(std::isnan(WorkingPressureAngle(g)));
  EXPECT_TRUE(std::isnan(g.alphaw));

  g.x1 = -0.2457;
  g.x2 = -0.2456;  // sum -0.4913, just above
  EXPECT_TRUE(HasWorkingAngle(g));
  const double phi = WorkingPressureAngle(g);
  EXPECT_GT(phi, 0);
  EXPECT_LT(phi, Radians(5));
}

TEST(BasicGeometry, WheelTeethFollowTheProgram) {
  struct Case {
    gear::CalcVariant program;
    double u, Z2;
  };
  const Case cases[] = {
      {gear::CalcVariant::Analyser, 2.5, 40},   // typed Z2 kept, u ignored
      {gear::CalcVariant::Optimiser, 2.5, 43},  // 42.5 rounds away from zero
      {gear::CalcVariant::Optimiser, 2.4, 41},  // 40.8
  };
  for (const Case& c : cases) {
    GearData g = Pair({.Z1 = 17, .Z2 = 40});
    g.u = c.u;
    GeometryCalculation(g, c.program);
    EXPECT_EQ(g.Z2, c.Z2) << "u=" << c.u;
    EXPECT_NEAR(g.d2, g.mt * c.Z2, 1e-12);
    EXPECT_NEAR(g.dw2, g.mw * c.Z2, 1e-12);
  }
}

TEST(BasicGeometry, ImposedCentreDistanceCancelsTheShiftSum) {
  GearData g = Pair({.Z1 = 17, .Z2 = 40, .x1 = 0.4, .x2 = 0.3});
  g.u = 2.5;
  g.designMode = 2;
  GeometryCalculation(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(g.x2, -0.4);
  EXPECT_EQ(g.alphawt, g.alphat);
  EXPECT_EQ(g.aw, g.a0);
  EXPECT_NEAR(g.ra2, g.d2 / 2 + 2 * 0.6, 1e-12);
}

TEST(BasicGeometry, OtherDesignModesKeepTheWheelShift) {
  GearData g = Pair({.Z1 = 17, .Z2 = 40, .x1 = 0.4, .x2 = 0.3});
  g.u = 2.5;
  g.designMode = 1;
  GeometryCalculation(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(g.x2, 0.3);
  EXPECT_GT(g.aw, g.a0);
}

// The optimiser's analysis menu after an imposed-centre-distance run: the typed x2 stands.
TEST(BasicGeometry, AnAnalysisKeepsTheTypedShiftAfterAnImposedRun) {
  GearData g = Pair({.Z1 = 17, .Z2 = 40, .x1 = 0.4, .x2 = 0.3});
  g.u = 2.5;
  g.designMode = 2;
  g.RunMode = '1';
  GeometryCalculation(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(g.x2, 0.3);
  g.RunMode = '0';  // re-analysis of a listed design of that run
  GeometryCalculation(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(g.x2, -0.4);
}

}  // namespace
}  // namespace gear
