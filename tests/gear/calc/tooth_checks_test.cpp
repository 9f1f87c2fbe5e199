// Tooth checks of the summary page: tip thickness, undercut limit, root circle, tip clearance,
// safety factors.
#include <gtest/gtest.h>

#include <cmath>

#include "gear/calc/generating_rack.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/safety_factors.h"
#include "gear/calc/tip_clearance.h"
#include "gear/calc/tip_thickness.h"
#include "gear/calc/undercut_limit.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Pair;
using testing::PairInput;

// One gear of a pair, with its values worked out by hand from the textbook formulas:
//   alphat = atan(tan alpha / cos beta), mt = mno / cos beta, r = z mt / 2,
//   ra = r + mno (1 + x), rb = r cos alphat, st = mt (pi / 2 + 2 x tan alpha),
//   alphaat = acos(rb / ra), sat = 2 ra (st / 2r + inv alphat - inv alphaat),
//   san = sat cos(atan(tan beta ra / r));
//   xmin = (1.25 - 0.38 (1 - sin alpha)) - z sin^2 alphat / (2 cos beta);
//   df = 2r - 2 mno (1.25 - x).
struct HandCase {
  const char* what;
  PairInput pair;
  bool wheel;
  double tip, xmin, df;
};

const HandCase kHandCases[] = {
    // Spur 20 teeth, no shift: r = 20, ra = 22, rb = 20 cos 20° = 18.793852,
    // alphaat = acos(18.793852 / 22) = 0.546659, inv = 0.061859; inv 20° = 0.014904;
    // sa = 44 (3.141593 / 40 + 0.014904 - 0.061859) = 1.389760.
    // xmin = 0.999968 - 20 x 0.116978 / 2 = -0.169810.
    {"spur pinion", {.Z1 = 20, .Z2 = 40}, false, 1.389760, -0.169810, 35.0},
    // Wheel of the same pair: ra = 42, rb = 37.587705, alphaat = 0.462488, inv = 0.036063;
    // sa = 84 (3.141593 / 80 + 0.014904 - 0.036063) = 1.521329; xmin = 0.999968 - 2.339556.
    {"spur wheel", {.Z1 = 20, .Z2 = 40}, true, 1.521329, -1.339588, 75.0},
    // 10 teeth: ra = 12, rb = 9.396926, alphaat = 0.671198, inv = 0.123008;
    // sa = 24 (3.141593 / 20 + 0.014904 - 0.123008) = 1.175426; xmin = 0.999968 - 0.584889.
    {"undercut pinion", {.Z1 = 10, .Z2 = 40}, false, 1.175426, 0.415079, 15.0},
    // Negative shift -0.5 on 20 teeth: ra = 21, st = 2 (1.570796 - 0.363970) = 2.413652,
    // alphaat = acos(18.793852 / 21) = 0.462488; sa = 42 (2.413652 / 40 + 0.014904 -
    // 0.036063) = 1.645663; df = 40 - 2 x 2 x 1.75 = 33.
    {"negative shift", {.Z1 = 20, .Z2 = 40, .x1 = -0.5}, false, 1.645663, -0.169810, 33.0},
    // Large positive shift 0.8 on 12 teeth of module 3: ra = 18 + 3 x 1.8 = 23.4,
    // rb = 16.914467, st = 3 (1.570796 + 0.582352) = 6.459445, alphaat = 0.762892,
    // inv = 0.193079; sa = 46.8 (6.459445 / 36 + 0.014904 - 0.193079) = 0.058692 (nearly
    // pointed); xmin = 0.999968 - 12 x 0.116978 / 2 = 0.298101; df = 36 - 6 x 0.45 = 33.3.
    {"pointed pinion", {.Z1 = 12, .Z2 = 40, .x1 = 0.8, .mno = 3}, false, 0.058692, 0.298101, 33.3},
    // Helical 15°, pinion 17 teeth, x = 0.493: alphat = atan(tan 20° / cos 15°) = 0.360356,
    // mt = 2.070552, r = 17.599695, ra = 20.585695, rb = 16.469288, st = 2.070552 (1.570796 +
    // 0.358869) = 3.995485, alphaat = 0.643442, inv alphat = 0.016453, inv alphaat = 0.106466;
    // sat = 41.171390 (0.113510 + 0.016453 - 0.106466) = 0.967442; betaa = atan(tan 15° x
    // 20.585695 / 17.599695) = 0.303714, san = 0.967442 cos 0.303714 = 0.923164;
    // xmin = 0.999968 - 17 x sin^2(0.360356) / (2 cos 15°) = -0.094137.
    {"helical pinion",
     {.Z1 = 17, .Z2 = 51, .x1 = 0.493, .x2 = -0.184, .beta = 15},
     false,
     0.923164,
     -0.094137,
     32.171390},
    // Its wheel, 51 teeth, x = -0.184: ra = 54.431085, rb = 49.407865, st = 2.975084,
    // alphaat = 0.432993, inv = 0.029255; sat = 108.862170 (0.028172 + 0.016453 - 0.029255)
    // = 1.673381, betaa = 0.269511, san = 1.612974; xmin = 0.999968 - 3.282313.
    {"helical wheel",
     {.Z1 = 17, .Z2 = 51, .x1 = 0.493, .x2 = -0.184, .beta = 15},
     true,
     1.612974,
     -2.282345,
     99.862170},
};

TEST(ToothChecks, TipThicknessUndercutLimitAndRootMatchHandCalculations) {
  for (const HandCase& c : kHandCases) {
    GearData g = Pair(c.pair);
    GeometryCalculation(g, CalcVariant::Analyser);
    const double z = c.wheel ? g.Z2 : g.Z1, x = c.wheel ? g.x2 : g.x1;
    const double d = c.wheel ? g.d2 : g.d1;
    EXPECT_NEAR(c.wheel ? WheelTipThickness(g) : PinionTipThickness(g), c.tip, 2e-6) << c.what;
    EXPECT_NEAR(UndercutLimitShift(g, z), c.xmin, 2e-6) << c.what;
    EXPECT_NEAR(RootDiameter(RackOf(g.mno, g.alpha), d, x), c.df, 2e-6) << c.what;
  }
}

// At 20° the classical limit is 2 / sin^2 20° = 17.1 teeth without shift.
TEST(ToothChecks, UndercutStartsBelowSeventeenTeethAtTwentyDegrees) {
  GearData g = Pair({.Z1 = 17, .Z2 = 40});
  EXPECT_TRUE(IsUndercut(g, 17, 0));
  EXPECT_FALSE(IsUndercut(g, 18, 0));
  EXPECT_FALSE(IsUndercut(g, 17, 0.01));
}

TEST(ToothChecks, HardenedTipsMustStayThicker) {
  EXPECT_DOUBLE_EQ(SmallestTipThickness(2, '1'), 0.4);
  EXPECT_DOUBLE_EQ(SmallestTipThickness(2, '2'), 0.5);
  EXPECT_DOUBLE_EQ(SmallestTipThickness(2, '3'), 0.5);
  EXPECT_DOUBLE_EQ(SmallestTipThickness(2, 0), 0.4);  // no material chosen yet
}

// The 0.38 rounding fits the tool tooth up to about 23°; above, it shrinks to what fits, and
// from atan(pi / 5) = 32.1° the tool tooth is pointed above 1.25 modules.
TEST(ToothChecks, ToolRoundingShrinksAtLargePressureAngles) {
  const GeneratingRack twenty = RackOf(2, 20);
  EXPECT_NEAR(twenty.tipRadius, 0.76, 1e-12);
  // The rounding's centre 1.25 - 0.38 = 0.87 modules deep: pi / 4 - 0.87 tan 20° - 0.38 / cos 20°.
  EXPECT_NEAR(twenty.roundingU, 2 * (0.785398 - 0.87 * 0.363970 - 0.38 / 0.939693), 1e-5);
  const GeneratingRack thirty = RackOf(2, 30);
  EXPECT_LT(thirty.tipRadius, 0.76);
  EXPECT_NEAR(thirty.roundingU, 0, 1e-12);
  EXPECT_DOUBLE_EQ(thirty.depth, 2.5);
  const GeneratingRack forty = RackOf(2, 40);
  EXPECT_EQ(forty.tipRadius, 0);
  EXPECT_NEAR(forty.depth, 2 * 0.785398 / std::tan(40 * M_PI / 180), 1e-5);
}

// c1 = aw - ra1 - rf2 and c2 = aw - ra2 - rf1 with ra = d/2 + mno (1 + x) and
// rf = d/2 - mno (1.25 - x); aw = a0 cos alphat / cos alphawt, alphawt solved by bisection on
// inv alphawt = inv alphat + 2 (x1 + x2) tan alpha / (z1 + z2), outside the program.
TEST(ToothChecks, TipClearanceMatchesHandCalculations) {
  const struct {
    const char* what;
    PairInput pair;
    double c;
  } cases[] = {
      // No shift: aw = a0, c = 1.25 mno - mno = 0.25 mno.
      {"spur, no shift", {.Z1 = 20, .Z2 = 40}, 0.5},
      // ra1 = 30 + 6 = 36, rf2 = 75 - 0.75 = 74.25, aw = 110.170151: c = -0.079849, the tip in
      // the other root.
      {"spur, x1 = x2 = 1", {.Z1 = 20, .Z2 = 50, .x1 = 1, .x2 = 1, .mno = 3}, -0.0798489},
      // alphat = 0.360356, mt = 2.070552, d1 = 35.199390, d2 = 105.598170,
      // aw = 71.894074, ra1 = 20.599695, rf2 = 50.899085.
      {"helical 15°", {.Z1 = 17, .Z2 = 51, .x1 = 0.5, .x2 = 0.3, .beta = 15}, 0.3952937},
  };
  for (const auto& c : cases) {
    GearData g = Pair(c.pair);
    GeometryCalculation(g, CalcVariant::Analyser);
    EXPECT_NEAR(PinionTipClearance(g), c.c, 1e-5) << c.what;
    EXPECT_NEAR(WheelTipClearance(g), c.c, 1e-5) << c.what;
    EXPECT_NEAR(TipClearance(g), c.c, 1e-5) << c.what;
  }
  EXPECT_DOUBLE_EQ(SmallestTipClearance(3), 0.3);
}

TEST(SafetyFactors, AgreeWithTheAdmissiblePowerVerdicts) {
  GearData g;
  g.Ptrans = 10;
  g.Csecu = 1.5;
  EXPECT_DOUBLE_EQ(PittingSafety(g, 40), 2.0);  // sqrt(40 / 10)
  EXPECT_DOUBLE_EQ(BendingSafety(g, 9.5), 0.95);
  EXPECT_DOUBLE_EQ(RequiredPittingSafety(g), std::sqrt(1.5));
  // Exactly Csecu x Ptrans passes, as on the admissible page; a hair less fails.
  EXPECT_TRUE(PittingSafe(g, 15));
  EXPECT_FALSE(PittingSafe(g, 14.999));
  EXPECT_TRUE(BendingSafe(g, 15));
  EXPECT_FALSE(BendingSafe(g, 14.999));
}

}  // namespace
}  // namespace gear
