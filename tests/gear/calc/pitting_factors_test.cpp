// Operating quantities and pitting factors.
#include "gear/calc/pitting_factors.h"

#include <gtest/gtest.h>

#include <ostream>

#include "gear/calc/gear_math.h"
#include "tests/gear/rated_pair.h"

namespace gear {
namespace {

using testing::RatedSpurPair;

// Checks the pitting chain one function at a time, on the rated spur pair or on a bare GearData
// given only the fields in play. Some functions return their factor, while those that treat pinion
// and wheel separately write a pair of fields such as Zn1 and Zn2 into the record. The lubricant
// and velocity functions also write the contact stress limits back, held between 85 and 120, so a
// later step sees the clamped values. Tables of cases sit on both sides of each limit where a
// formula changes.
TEST(OperatingQuantities, CyclesSpeedsAndToothThickness) {
  GearData g = RatedSpurPair();
  g.x1 = 0.5;
  g.x2 = -0.25;
  OperatingQuantities(g);
  EXPECT_DOUBLE_EQ(g.NL1, 60 * 1500 * 20000.0);
  EXPECT_DOUBLE_EQ(g.N2, 750);
  EXPECT_DOUBLE_EQ(g.NL2, 60 * 750 * 20000.0);
  EXPECT_NEAR(g.vt1, 3.14159, 1e-5);
  EXPECT_NEAR(g.omega2, 78.5398, 1e-4);
  EXPECT_NEAR(g.vt2, 3.14159, 1e-5);  // Same peripheral speed on both working circles.
  // Tooth thickness is (π/2 + 2 · x · tan 20°) · module, with module 2: about 3.8695 for the
  // pinion and 2.7776 for the wheel, whose negative shift thins the tooth.
  EXPECT_NEAR(g.s1, (kHalfPi + 2 * 0.5 * 0.3639702) * 2, 1e-6);
  EXPECT_NEAR(g.s2, (kHalfPi - 2 * 0.25 * 0.3639702) * 2, 1e-6);
}

TEST(ZoneFactor, SpurAndHelical) {
  GearData g = RatedSpurPair();
  // Both figures equal √(2 · cos βb / tan αwt) / 0.94; here βb = 0 and αwt = 20°.
  EXPECT_NEAR(ZoneFactor(g), 2.493757, 1e-6);
  // Helical pair Z1 = 17, Z2 = 51, beta = 15°: the base helix angle lowers Zh.
  g.beta = 15;
  // The two pressure angles are in radians while beta stays in degrees: 0.360356 is about 20.647°,
  // the arctangent of tan 20° / cos 15°.
  g.alphat = 0.360356;
  g.alphawt = Radians(21.8968);
  EXPECT_NEAR(ZoneFactor(g), 2.337171, 1e-6);
}

struct ContactRatioCase {
  double beta, epsalpha, epsbeta, Zpsi;
};

std::ostream& operator<<(std::ostream& os, const ContactRatioCase& c) {
  return os << "beta " << c.beta << ", epsalpha " << c.epsalpha << ", epsbeta " << c.epsbeta;
}

class ContactRatioFactorTest : public ::testing::TestWithParam<ContactRatioCase> {};

TEST_P(ContactRatioFactorTest, PicksTheFormulaByGearTypeAndOverlap) {
  GearData g;
  g.beta = GetParam().beta;
  g.epsalpha = GetParam().epsalpha;
  g.epsbeta = GetParam().epsbeta;
  EXPECT_NEAR(ContactRatioFactor(g), GetParam().Zpsi, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactRatioFactorTest,
                         ::testing::Values(
                             // Spur: the overlap ratio is ignored, whatever it holds.
                             ContactRatioCase{0, 1.6, 0, std::sqrt(2.4 / 3)},
                             ContactRatioCase{0, 1.6, 1.5, std::sqrt(2.4 / 3)},
                             // Helical with a partial overlap.
                             ContactRatioCase{15, 1.6, 0.5, std::sqrt(2.4 * 0.5 / 3 + 0.5 / 1.6)},
                             // Helical with exactly one overlap: full-overlap formula.
                             ContactRatioCase{15, 1.6, 1, std::sqrt(1 / 1.6)},
                             // Beyond one overlap, where the two helical formulas part.
                             ContactRatioCase{15, 1.6, 1.5, std::sqrt(1 / 1.6)}));

TEST(HelixAngleFactor, UsesTheWorkingHelixAngle) {
  GearData g;
  g.beta = 15;
  // In radians, about 11.5°. Far enough from beta that using the wrong angle shows: √cos 15° is
  // 0.9828, √cos 0.2 is 0.9900.
  g.betaw = 0.2;
  EXPECT_DOUBLE_EQ(HelixAngleFactor(g), std::sqrt(std::cos(0.2)));
}

struct LifeCase {
  char typeacier;
  double NL, Zn;
};

std::ostream& operator<<(std::ostream& os, const LifeCase& c) {
  return os << "steel " << c.typeacier << ", NL " << c.NL;
}

class PittingLifeFactorTest : public ::testing::TestWithParam<LifeCase> {};

TEST_P(PittingLifeFactorTest, FollowsTheCurveOfTheSteel) {
  GearData g;
  g.typeacier = GetParam().typeacier;
  g.NL1 = GetParam().NL;
  // Beyond the last limit of the three steels tested, so the wheel stays at 1 and the case acts on
  // the pinion alone.
  g.NL2 = 1e12;
  LifeFactors(g);
  EXPECT_NEAR(g.Zn1, GetParam().Zn, 1e-6);
  EXPECT_EQ(g.Zn2, 1);
}

// The sloping stretches are powers of a cycle ratio. Steel 1 starts on (3e8 / NL)^0.0756, steel 2
// follows (5e7 / NL)^0.0756, so 1e6 cycles give 50^0.0756 = 1.3441, and steel 3 follows (2e6 /
// NL)^0.0318. One cycle past the flat start the value drops slightly, from 1.6 to 1.5997, which
// pins the side the limit belongs to.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PittingLifeFactorTest,
    ::testing::Values(LifeCase{'1', 600000, 1.6}, LifeCase{'1', 600001, 1.5997130},
                      // Through-hardened steel falls continuously from 30^0.0756 at 1e7
                      // cycles to 1 at 1e9: (1e9 / NL)^(0.0756 ln 30 / ln 100) between.
                      LifeCase{'1', 1e7, 1.2932139}, LifeCase{'1', 1e7 + 1, 1.2932139},
                      LifeCase{'1', 1e8, 1.1371956}, LifeCase{'1', 5e8, 1.0394607},
                      LifeCase{'1', 1e9 - 1, 1}, LifeCase{'1', 1e9, 1}, LifeCase{'2', 100000, 1.6},
                      LifeCase{'2', 100001, 1.5997120}, LifeCase{'2', 1e6, 1.3441327},
                      LifeCase{'2', 5e7, 1}, LifeCase{'3', 100000, 1.1},
                      LifeCase{'3', 100001, 1.0999492}, LifeCase{'3', 1e6, 1.0222868},
                      LifeCase{'3', 2e6, 1},
                      // Just past the last limit the curve would already be below 1.
                      LifeCase{'1', 1.1e9, 1}, LifeCase{'2', 5.5e7, 1}, LifeCase{'3', 2.2e6, 1}));

TEST(PittingLifeFactor, UnknownSteelLeavesTheFactors) {
  GearData g;
  g.typeacier = '4';
  g.NL1 = g.NL2 = 1e6;
  g.Zn1 = 0.5;
  g.Zn2 = 0.7;
  LifeFactors(g);
  EXPECT_EQ(g.Zn1, 0.5);
  EXPECT_EQ(g.Zn2, 0.7);
}

TEST(LubricantFactors, ClampTheLimitsInPlace) {
  GearData g;
  g.sigHlim1 = 70;
  g.sigHlim2 = 130;
  LubricantFactors(g);
  EXPECT_EQ(g.sigHlim1, 85);
  EXPECT_EQ(g.sigHlim2, 120);
  // The limits swap places so that each gear is held at both ends of the range.
  g.sigHlim1 = 130;
  g.sigHlim2 = 70;
  LubricantFactors(g);
  EXPECT_EQ(g.sigHlim1, 120);
  EXPECT_EQ(g.sigHlim2, 85);
}

struct ViscosityCase {
  double visc50, visc40, Zl;
};

std::ostream& operator<<(std::ostream& os, const ViscosityCase& c) {
  return os << "visc50 " << c.visc50 << ", visc40 " << c.visc40;
}

class LubricantFactorTest : public ::testing::TestWithParam<ViscosityCase> {};

TEST_P(LubricantFactorTest, TakesTheViscosityAt50First) {
  GearData g;
  g.sigHlim1 = 85;   // CZL = 0.83
  g.sigHlim2 = 120;  // CZL = 0.91
  g.visc50 = GetParam().visc50;
  g.visc40 = GetParam().visc40;
  LubricantFactors(g);
  EXPECT_NEAR(g.Zl1, GetParam().Zl, 1e-9);
  // A expected factor of 1 marks the case without any viscosity, where the wheel gets 1 as well.
  // Otherwise its own CZL applies: 0.91 + 4 · (1 - 0.91) / 4.84 = 0.9844.
  const double expected2 = GetParam().Zl == 1 ? 1 : 0.91 + 4 * 0.09 / 4.84;
  EXPECT_NEAR(g.Zl2, expected2, 1e-9);
}

// 80 cSt at 50 °C and 134 cSt at 40 °C both give (1.2 + 1)² = 4.84 in the denominator;
// 67 cSt at 40 °C alone would give (1.2 + 2)².
INSTANTIATE_TEST_SUITE_P(Cases, LubricantFactorTest,
                         ::testing::Values(ViscosityCase{0, 0, 1},
                                           ViscosityCase{80, 0, 0.83 + 4 * 0.17 / 4.84},
                                           ViscosityCase{0, 134, 0.83 + 4 * 0.17 / 4.84},
                                           ViscosityCase{80, 67, 0.83 + 4 * 0.17 / 4.84}));

TEST(VelocityFactors, ClampAndUseEachGearsSpeed) {
  GearData g;
  g.sigHlim1 = 50;  // Read as 85: CZV = 0.85.
  g.sigHlim2 = 85;
  g.vt1 = 40;
  // Chosen so that 0.8 + 32 / vt2 is exactly 2. For the pinion the same sum is 1.6, giving 0.85 +
  // 0.3 / √1.6 = 1.0872.
  g.vt2 = 32 / 1.2;
  VelocityFactors(g);
  EXPECT_EQ(g.sigHlim1, 85);
  EXPECT_NEAR(g.Zv1, 1.0871708, 1e-7);
  EXPECT_NEAR(g.Zv2, 0.85 + 0.3 / std::sqrt(2.0), 1e-9);
}

TEST(RoughnessFactors, OneWithoutRoughnessOrAtThreeMicrons) {
  GearData g;
  g.sigHlim1 = 85;
  g.sigHlim2 = 120;
  // Zr is (3 / Rtm) to the power CZR, so zero roughness needs its own branch; at 3 the base is 1
  // and the exponent has no effect.
  g.Rtm = 0;
  RoughnessFactors(g);
  EXPECT_EQ(g.Zr1, 1);
  EXPECT_EQ(g.Zr2, 1);
  g.Rtm = 3;
  RoughnessFactors(g);
  EXPECT_NEAR(g.Zr1, 1, 1e-12);
  EXPECT_NEAR(g.Zr2, 1, 1e-12);
}

TEST(RoughnessFactors, ExponentFollowsTheClampedLimit) {
  GearData g;
  g.sigHlim1 = 100;  // CZR = 0.12
  g.sigHlim2 = 140;  // Read as 120: CZR = 0.08.
  g.Rtm = 6;
  RoughnessFactors(g);
  EXPECT_NEAR(g.Zr1, 0.9201877, 1e-7);
  EXPECT_NEAR(g.Zr2, std::pow(0.5, 0.08), 1e-9);
}

TEST(WorkHardeningFactor, DropsToOneAbove400HB) {
  GearData g;
  // Zw is 1.2 - (HB - 130) / 1700 up to and including 400, and is not capped at 1.2 below 130: 100
  // HB gives 1.2 + 30 / 1700.
  const std::pair<double, double> cases[] = {
      {130, 1.2}, {100, 1.2176471}, {400, 1.0411765}, {401, 1}};
  for (const auto& [HBroue, Zw] : cases) {
    g.HBroue = HBroue;
    EXPECT_NEAR(WorkHardeningFactor(g), Zw, 1e-7) << "HBroue = " << HBroue;
  }
}

}  // namespace
}  // namespace gear
