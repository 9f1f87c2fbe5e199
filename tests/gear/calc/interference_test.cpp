// Theoretical interference in approach and recess.
#include "gear/calc/interference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gear/calc/gear_math.h"
#include "gear/calc/geometry_calculation.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Pair;

// A spur pair without shifts runs at its 20 degree reference angle.
GearData Unshifted(double Z1, double Z2) {
  GearData g = Pair({.Z1 = Z1, .Z2 = Z2});
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  EXPECT_NEAR(g.alphawt, Radians(20), 1e-9);
  return g;
}

TEST(Interference, UnshiftedSpurPairs) {
  struct Case {
    double Z1, Z2;
    double approach, recess;  // values compared with Z1 and Z2
    bool inApproach, inRecess;
  };
  const Case cases[] = {
      {20, 40, 14.79, 13.44, false, false},
      {30, 30, 14.27, 14.27, false, false},
      {14, 50, 15.15, 12.63, true, false},
      {17, 50, 15.15, 13.07, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Z1 << "/" << c.Z2);
    const GearData g = Unshifted(c.Z1, c.Z2);
    EXPECT_NEAR(ApproachInterferenceValue(g), c.approach, 5e-3);
    EXPECT_NEAR(RecessInterferenceValue(g), c.recess, 5e-3);
    EXPECT_EQ(InterferesInApproach(g), c.inApproach);
    EXPECT_EQ(InterferesInRecess(g), c.inRecess);
  }
}

// The approach value depends on the wheel alone and the recess value on the pinion alone, so
// the other gear's teeth can be set right on the limit, where touching counts as interference.
TEST(Interference, TouchingTheTangencyPointCounts) {
  GearData g = Unshifted(20, 40);
  const double inf = std::numeric_limits<double>::infinity();

  g.Z1 = ApproachInterferenceValue(g);
  EXPECT_TRUE(InterferesInApproach(g));
  g.Z1 = std::nextafter(g.Z1, inf);
  EXPECT_FALSE(InterferesInApproach(g));

  g = Unshifted(20, 40);
  g.Z2 = RecessInterferenceValue(g);
  EXPECT_TRUE(InterferesInRecess(g));
  g.Z2 = std::nextafter(g.Z2, inf);
  EXPECT_FALSE(InterferesInRecess(g));
}

// On the running pair: shifting the 14-tooth pinion clears its approach interference (about
// 8.14 against 14). Moving the addendum from the pinion to the wheel at the same centre
// distance (x1 = -0.5, x2 = 0.5, still 20 degrees) makes a clean 17/50 pair interfere: the
// wheel's tip radius 26.5 m cuts the line of action sqrt(26.5² - (25 cos 20°)²) = 12.263 m
// from T2, that is 71.70 teeth of m cos 20° tan 20° / 2 = 0.17101 m, less Z2 = 21.70 >= 17.
TEST(Interference, ShiftsMoveTheVerdict) {
  GearData g = Pair({.Z1 = 14, .Z2 = 50, .x1 = 0.5});
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  EXPECT_FALSE(InterferesInApproach(g));
  g = Pair({.Z1 = 17, .Z2 = 50, .x1 = -0.5, .x2 = 0.5});
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  EXPECT_NEAR(ApproachInterferenceValue(g), 21.70, 5e-3);
  EXPECT_TRUE(InterferesInApproach(g));
}

}  // namespace
}  // namespace gear
