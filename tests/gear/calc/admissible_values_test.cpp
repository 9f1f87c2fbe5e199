// Admissible forces, torques and powers for pressure and rupture.
#include "gear/calc/admissible_values.h"

#include <gtest/gtest.h>

namespace gear {
namespace {

// Every factor 1, kHlim 100 and sigFE 50 for both gears, b = 20, dw1 = 50, u = 3,
// mno = 2, omega1 = 100 rad/s. The wheel's circle is set apart to show it is not used.
// The material values are in daN/mm², the forces in N: ten times the formula in daN.
class AdmissibleValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (double* f :
         {&g.Ka,   &g.Kv,     &g.Kr,    &g.Khb,     &g.Kha,    &g.Zh,   &g.Zpsi, &g.Zbeta,
          &g.Zn1,  &g.Zn2,    &g.Zl1,   &g.Zl2,     &g.Zv1,    &g.Zv2,  &g.Zr1,  &g.Zr2,
          &g.Zw,   &g.Ypsi,   &g.Ybeta, &g.Yfa1,    &g.Yfa2,   &g.Ysa1, &g.Ysa2, &g.Ynt1,
          &g.Ynt2, &g.Yrrelt, &g.Yx,    &g.Ysrelt1, &g.Ysrelt2}) {
      *f = 1;
    }
    g.kHlim1 = g.kHlim2 = 100;
    g.sigFE1 = g.sigFE2 = 50;
    g.b = 20;
    g.dw1 = 50;
    g.dw2 = 150;
    g.omega2 = 33;
    g.u = 3;
    g.mno = 2;
    g.omega1 = 100;
  }

  void Run() {
    AdmissiblePressureValues(g);
    AdmissibleRuptureValues(g);
  }

  GearData g;
};

TEST_F(AdmissibleValuesTest, PressureFromThePinionCircle) {
  g.kHlim2 = 50;
  Run();
  EXPECT_DOUBLE_EQ(g.Kprod, 1);
  EXPECT_DOUBLE_EQ(g.FadmH1, 750000);
  EXPECT_DOUBLE_EQ(g.CadmH1, 18750);
  EXPECT_DOUBLE_EQ(g.PadmH1, 1875);
  EXPECT_DOUBLE_EQ(g.FadmH2, 375000);
  EXPECT_DOUBLE_EQ(g.CadmH2, 9375);
  EXPECT_DOUBLE_EQ(g.PadmH2, 937.5);
  EXPECT_DOUBLE_EQ(g.PadmH, 937.5);
}

TEST_F(AdmissibleValuesTest, PressureFactorsEnterSquared) {
  g.Zn1 = 1.2;  // Raises the pinion's force by 1.44.
  g.Zh = 2;     // Lowers both by 4.
  Run();
  EXPECT_DOUBLE_EQ(g.FadmH1, 750000 * 1.44 / 4);
  EXPECT_DOUBLE_EQ(g.FadmH2, 750000 / 4.0);
  EXPECT_DOUBLE_EQ(g.PadmH, g.PadmH2);
}

TEST_F(AdmissibleValuesTest, RuptureFromTheModule) {
  g.Yfa1 = 2.5;
  g.Ysa2 = 2;
  g.Ynt2 = 1.6;
  Run();
  EXPECT_DOUBLE_EQ(g.FadmF1, 10 * 50 * 20 * 2 / 2.5);
  EXPECT_DOUBLE_EQ(g.CadmF1, 8000 * 50 / 2000.0);
  EXPECT_DOUBLE_EQ(g.PadmF1, 200 * 100 / 1000.0);
  EXPECT_DOUBLE_EQ(g.FadmF2, 10 * 50 * 20 * 2 * 1.6 / 2);
  EXPECT_DOUBLE_EQ(g.CadmF2, 16000 * 50 / 2000.0);
  EXPECT_DOUBLE_EQ(g.PadmF2, 400 * 100 / 1000.0);
  EXPECT_DOUBLE_EQ(g.PadmF, 20);
}

TEST_F(AdmissibleValuesTest, EqualPowersGiveThatPower) {
  Run();
  EXPECT_EQ(g.PadmH1, g.PadmH2);
  EXPECT_EQ(g.PadmH, g.PadmH1);
  EXPECT_EQ(g.PadmF, g.PadmF1);
}

// A search keeps the pair's part while it tries materials: the pair's part of one record and
// the material's part of another give the second record's values, as its rating does.
TEST_F(AdmissibleValuesTest, PartsOfTwoRecordsGiveTheRatingOfTheSecond) {
  const PressurePairPart pair = PressurePair(g);
  g.kHlim1 = 50;
  g.Zl1 = 1.2;  // Raises the force by 1.44.
  g.Zr2 = 0.9;  // Lowers it by 0.81.
  Run();
  const AdmissibleValue pinion = AdmissiblePressure(PinionPressurePart(g), pair);
  EXPECT_DOUBLE_EQ(pinion.F, 750000 * 0.5 * 1.44);
  EXPECT_DOUBLE_EQ(pinion.P, 1875 * 0.5 * 1.44);
  EXPECT_EQ(pinion.P, g.PadmH1);
  EXPECT_EQ(pinion.C, g.CadmH1);
  const AdmissibleValue wheel = AdmissiblePressure(WheelPressurePart(g), pair);
  EXPECT_DOUBLE_EQ(wheel.P, 1875 * 0.81);
  EXPECT_EQ(SmallerPower(pinion.P, wheel.P), g.PadmH);
}

TEST_F(AdmissibleValuesTest, DoublingKaHalvesEveryValue) {
  g.Kv = 1.3;
  g.Khb = 1.2;
  g.kHlim2 = 80;
  g.Yfa2 = 2.2;
  Run();
  const GearData once = g;
  g.Ka = 2;
  Run();
  EXPECT_DOUBLE_EQ(g.Kprod, 2 * once.Kprod);
  const double GearData::*fields[] = {&GearData::FadmH1, &GearData::FadmH2, &GearData::CadmH1,
                                      &GearData::CadmH2, &GearData::PadmH1, &GearData::PadmH2,
                                      &GearData::FadmF1, &GearData::FadmF2, &GearData::CadmF1,
                                      &GearData::CadmF2, &GearData::PadmF1, &GearData::PadmF2};
  for (const auto field : fields) EXPECT_DOUBLE_EQ(g.*field, once.*field / 2);
}

}  // namespace
}  // namespace gear
