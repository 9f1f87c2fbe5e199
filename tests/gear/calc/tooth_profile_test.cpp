// The tooth the generating rack cuts, and the pair placed at its working centre distance.
#include "gear/calc/tooth_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gear/calc/geometry_calculation.h"
#include "gear/calc/mesh_layout.h"
#include "gear/calc/tip_thickness.h"
#include "gear/calc/undercut_limit.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Pair;
using testing::PairInput;

GearData Calculated(const PairInput& input) {
  GearData g = Pair(input);
  GeometryCalculation(g, CalcVariant::Analyser);
  return g;
}

// 20 teeth at module 2 without shift: the tool's straight flank ends r sin(20°) -
// hf / sin(20°) = 6.840403 - 1.999937 / 0.342020 = 0.993 mm before the tangency point, so
// the involute starts at hypot(18.793852, 0.993) = 18.820 mm, above the base circle.
TEST(ToothProfile, CleanToothKeepsItsInvoluteFromTheFormCircleToTheTip) {
  const GearData g = Calculated({.Z1 = 20, .Z2 = 40});
  const ToothProfile tooth = PinionTooth(g);
  EXPECT_TRUE(tooth.hasInvolute);
  EXPECT_FALSE(tooth.Pointed());
  EXPECT_EQ(tooth.undercutTop, 0);
  // The fillet leaves the involute tangentially, so it follows it to within the tolerance
  // of the sweep a little below that point.
  EXPECT_NEAR(tooth.formRadius, 18.820, 0.02);
  EXPECT_GT(tooth.formRadius, tooth.baseRadius);
  EXPECT_NEAR(tooth.rootRadius, 17.5, 1e-12);
  EXPECT_NEAR(tooth.radius.front(), 17.5, 0.01);
  EXPECT_DOUBLE_EQ(tooth.radius.back(), 22);
  // The cut tip is as thick as the involute formula makes it.
  EXPECT_NEAR(2 * 22 * tooth.halfAngle.back(), PinionTipThickness(g), 1e-9);
  // The root fillet widens the tooth to the root circle, up to the space's middle.
  EXPECT_GT(tooth.halfAngle.front(), tooth.HalfAngleAt(tooth.formRadius));
  EXPECT_LE(tooth.halfAngle.front(), M_PI / 20 + 1e-12);
}

// A shifted tooth: the tool's straight flank ends hf = 1.25 m - 0.38 m (1 - sin αn) below its
// datum line, x m lower relative to the gear than without shift, so the involute starts
// reach = r sin αt - (hf - x m) / sin αt from the tangency point, at hypot(rb, reach).
// Module 2, 20°: hf = 1.9999353 mm.
//   20 teeth, x 0.5: 6.8404029 - 0.9999353 / 0.3420201 = 3.9167876, hypot(18.7938524, .) =
//   19.1976591; 30 teeth, x -0.3: 10.2606043 - 2.5999353 / 0.3420201 = 2.6589020,
//   hypot(28.1907786, .) = 28.3158923; 20 teeth at β 15°, x 0.4 (αt 20.6469°, r 20.7055236):
//   reach 3.8978948, hypot(19.3756335, .) = 19.7638245.
// The fillet leaves the involute tangentially and stays within the sweep's tolerance
// (0.002 mm) of it for a little way down: the flank is found to follow its involute from up
// to 0.08 mm below that point, never above it.
TEST(ToothProfile, ShiftedToothKeepsItsInvoluteFromWhereTheRackFlankEnds) {
  struct Case {
    PairInput pair;
    double form;
  };
  const Case cases[] = {
      {{.Z1 = 20, .Z2 = 40, .x1 = 0.5}, 19.1976591},
      {{.Z1 = 30, .Z2 = 40, .x1 = -0.3}, 28.3158923},
      {{.Z1 = 20, .Z2 = 40, .x1 = 0.4, .beta = 15}, 19.7638245},
  };
  for (const Case& c : cases) {
    const ToothProfile tooth = PinionTooth(Calculated(c.pair));
    EXPECT_LE(tooth.formRadius, c.form + 0.005) << "Z1 = " << c.pair.Z1 << ", x1 = " << c.pair.x1;
    EXPECT_GE(tooth.formRadius, c.form - 0.08) << "Z1 = " << c.pair.Z1 << ", x1 = " << c.pair.x1;
    EXPECT_EQ(tooth.undercutTop, 0);
  }
}

// The tool's sweep and the undercut limit are two calculations of the same cut: a shift a
// fifth above the limit leaves the foot whole, a fifth below hollows it out. (Closer to the
// limit the hollow is shallower than the sweep's tolerance of a thousandth of the module.)
TEST(ToothProfile, SweptToothAgreesWithTheUndercutLimit) {
  struct Case {
    PairInput pair;
    bool wheel;
  };
  const Case cases[] = {
      {{.Z1 = 10, .Z2 = 40}, false},
      {{.Z1 = 14, .Z2 = 40, .beta = 20}, false},
      {{.Z1 = 25, .Z2 = 12, .alpha = 15}, true},
  };
  for (const Case& c : cases) {
    GearData g = Pair(c.pair);
    const double z = c.wheel ? g.Z2 : g.Z1;
    const double limit = UndercutLimitShift(g, z);
    for (double x : {limit + 0.2, limit - 0.2}) {
      (c.wheel ? g.x2 : g.x1) = x;
      GeometryCalculation(g, CalcVariant::Analyser);
      const ToothProfile tooth = c.wheel ? WheelTooth(g) : PinionTooth(g);
      EXPECT_EQ(tooth.undercutTop > 0, x < limit) << "z = " << z << ", x = " << x;
      EXPECT_TRUE(tooth.hasInvolute) << "z = " << z << ", x = " << x;
    }
  }
}

// 10 teeth without shift: the tool hollows the foot out below the base circle (9.397 mm)
// and cuts the involute's first part away.
TEST(ToothProfile, TenTeethWithoutShiftAreUndercut) {
  const ToothProfile tooth = PinionTooth(Calculated({.Z1 = 10, .Z2 = 40}));
  EXPECT_LT(tooth.undercutBottom, tooth.baseRadius - 0.3);
  EXPECT_GT(tooth.undercutTop, tooth.baseRadius);
  EXPECT_GE(tooth.formRadius, tooth.undercutTop);
  EXPECT_TRUE(tooth.hasInvolute);
  // The neck is narrower than the involute is at the base circle: pi / 20 + inv 20°.
  const double involuteAtBase = M_PI / 20 + std::tan(20 * M_PI / 180) - 20 * M_PI / 180;
  EXPECT_LT(tooth.HalfAngleAt(tooth.undercutBottom), involuteAtBase - 0.005);
}

// 12 teeth of module 3 shifted by 1.0: the involutes meet below the tip circle.
TEST(ToothProfile, OverShiftedToothIsPointed) {
  const GearData g = Calculated({.Z1 = 12, .Z2 = 40, .x1 = 1.0, .mno = 3});
  ASSERT_LT(PinionTipThickness(g), 0);
  const ToothProfile tooth = PinionTooth(g);
  EXPECT_TRUE(tooth.Pointed());
  EXPECT_TRUE(tooth.hasInvolute);
  EXPECT_EQ(tooth.halfAngle.back(), 0);
  EXPECT_GT(tooth.solidSamples, tooth.radius.size() / 2);
}

// A 3-tooth gear shifted down is cut through at its neck: nothing of an involute is left
// on a tooth that holds to the root.
TEST(ToothProfile, ToothCutAwayHasNoInvolute) {
  const ToothProfile tooth = PinionTooth(Calculated({.Z1 = 3, .Z2 = 40, .x1 = -0.5}));
  EXPECT_FALSE(tooth.hasInvolute);
  for (double half : tooth.halfAngle) EXPECT_TRUE(std::isfinite(half));
}

// At the working centre distance the pair meshes without backlash: the teeth's thicknesses
// on the working pitch circles add up to the working pitch.
TEST(MeshLayout, TeethFillTheWorkingPitchAndTheContactEndsLieOnTheLineOfAction) {
  for (const PairInput& input :
       {PairInput{.Z1 = 20, .Z2 = 40},
        PairInput{.Z1 = 17, .Z2 = 51, .x1 = 0.493, .x2 = -0.184, .beta = 15},
        PairInput{.Z1 = 20, .Z2 = 40, .x1 = 0.5}}) {
    const GearData g = Calculated(input);
    const ToothProfile pinion = PinionTooth(g), wheel = WheelTooth(g);
    const double rw1 = g.dw1 / 2, rw2 = g.dw2 / 2;
    const double thicknesses = 2 * rw1 * pinion.HalfAngleAt(rw1) + 2 * rw2 * wheel.HalfAngleAt(rw2);
    EXPECT_NEAR(thicknesses, 2 * M_PI * rw1 / g.Z1, 2e-4) << "Z1 = " << g.Z1;

    const MeshLayout mesh = LayOutMesh(g, pinion, wheel);
    EXPECT_NEAR(std::hypot(mesh.T1.x - mesh.pinionCentre.x, mesh.T1.y - mesh.pinionCentre.y), g.rb1,
                1e-9);
    EXPECT_NEAR(std::hypot(mesh.start.x - mesh.wheelCentre.x, mesh.start.y - mesh.wheelCentre.y),
                g.ra2, 1e-9);
    EXPECT_NEAR(std::hypot(mesh.end.x - mesh.pinionCentre.x, mesh.end.y - mesh.pinionCentre.y),
                g.ra1, 1e-9);
    EXPECT_FALSE(mesh.startPastT1 || mesh.endPastT2);
  }
}

// The path of contact from the exact tip and base circles: sqrt(ra1² - rb1²) +
// sqrt(ra2² - rb2²) - aw sin(alphawt). Spur 20/40: 11.4364 + 18.7394 - 60 sin 20° = 9.6546 mm,
// 1.6352 base pitches of 2 pi cos 20° = 5.9043 mm, the page's contact ratio. Helical
// 17/51 shifted: 12.3504 + 22.8387 - 70.9992 sin 21.8968° = 8.7110 mm.
TEST(MeshLayout, PathOfContactRunsBetweenTheTipCircles) {
  const struct {
    PairInput pair;
    double path;
  } cases[] = {{{.Z1 = 20, .Z2 = 40}, 9.6546},
               {{.Z1 = 17, .Z2 = 51, .x1 = 0.493, .x2 = -0.184, .beta = 15}, 8.7110}};
  for (const auto& c : cases) {
    const GearData g = Calculated(c.pair);
    const MeshLayout mesh = LayOutMesh(g, PinionTooth(g), WheelTooth(g));
    EXPECT_NEAR(std::hypot(mesh.end.x - mesh.start.x, mesh.end.y - mesh.start.y), c.path, 2e-4);
  }
}

// 14 teeth against 50 without shifts: the wheel's tip passes T1 (the working geometry
// page's "Interférence théorique en approche").
TEST(MeshLayout, WheelTipPastT1IsInterference) {
  const GearData g = Calculated({.Z1 = 14, .Z2 = 50});
  const MeshLayout mesh = LayOutMesh(g, PinionTooth(g), WheelTooth(g));
  EXPECT_TRUE(mesh.startPastT1);
  EXPECT_FALSE(mesh.endPastT2);
  EXPECT_LT(mesh.start.x, mesh.T1.x);
}

}  // namespace
}  // namespace gear
