// The rating steps run as a chain on a known pair.
#include "gear/calc/rating_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/gear/rated_pair.h"

namespace gear {
namespace {

using testing::RatedSpurPair;

// Every field the steps write.
constexpr double GearData::*kRatingResults[] = {
    &GearData::NL1,     &GearData::NL2,    &GearData::N2,     &GearData::vt1,
    &GearData::vt2,     &GearData::omega2, &GearData::s1,     &GearData::s2,
    &GearData::Zh,      &GearData::Zpsi,   &GearData::Zbeta,  &GearData::Zn1,
    &GearData::Zn2,     &GearData::Zl1,    &GearData::Zl2,    &GearData::Zv1,
    &GearData::Zv2,     &GearData::Zr1,    &GearData::Zr2,    &GearData::Zw,
    &GearData::Kv,      &GearData::Kr,     &GearData::Khb,    &GearData::Kha,
    &GearData::Kprod,   &GearData::Ypsi,   &GearData::Ybeta,  &GearData::Yfa1,
    &GearData::Yfa2,    &GearData::Ysa1,   &GearData::Ysa2,   &GearData::Ynt1,
    &GearData::Ynt2,    &GearData::Yrrelt, &GearData::Yx,     &GearData::Ysrelt1,
    &GearData::Ysrelt2, &GearData::FadmH1, &GearData::FadmH2, &GearData::CadmH1,
    &GearData::CadmH2,  &GearData::PadmH1, &GearData::PadmH2, &GearData::FadmF1,
    &GearData::FadmF2,  &GearData::CadmF1, &GearData::CadmF2, &GearData::PadmF1,
    &GearData::PadmF2,  &GearData::PadmH,  &GearData::PadmF,  &GearData::sigHlim1,
    &GearData::sigHlim2};

// Expected powers worked out by hand from the factor rules for the spur pair: steel 2,
// Q 7 without adjustment, 100 cSt at 40 °C, 300 HB, Ka 1.25, limits 110 and 30 daN/mm².
TEST(RunRatingSteps, AnalyserRatesTheSpurPair) {
  GearData g = RatedSpurPair();
  RunRatingSteps(g, gear::CalcVariant::Analyser);
  EXPECT_NEAR(g.Kprod, 1.6151245, 1e-7);
  // Pinion and wheel agree for pitting because they share limit and peripheral speed, and their
  // 1.8e9 and 9e8 cycles both lie past 5e7, where the life factor of steel 2 has settled at 1.
  EXPECT_NEAR(g.PadmH1, 7.0763160, 1e-7);
  EXPECT_NEAR(g.PadmH2, 7.0763160, 1e-7);
  EXPECT_NEAR(g.PadmF1, 16.9546976, 1e-7);
  EXPECT_NEAR(g.PadmF2, 18.2645547, 1e-7);
  EXPECT_EQ(g.PadmH, g.PadmH1);
  // The pair is rated by its weaker gear, here the pinion with 16.95 against 18.26.
  EXPECT_EQ(g.PadmF, g.PadmF1);
}

TEST(RunRatingSteps, OptimiserChangesOnlyTheRuptureSide) {
  GearData analysed = RatedSpurPair();
  GearData optimised = RatedSpurPair();
  RunRatingSteps(analysed, gear::CalcVariant::Analyser);
  RunRatingSteps(optimised, gear::CalcVariant::Optimiser);
  EXPECT_NEAR(optimised.PadmF1, 16.1958318, 1e-7);
  EXPECT_NEAR(optimised.PadmF2, 15.2960224, 1e-7);
  // The weaker gear changes with the variant: the wheel now has 15.30 against 16.20 for the
  // pinion, so the overall rupture power must follow PadmF2. The pitting side and the load factor
  // product stay exactly equal to the analyser's.
  EXPECT_EQ(optimised.PadmF, optimised.PadmF2);
  EXPECT_EQ(optimised.PadmH1, analysed.PadmH1);
  EXPECT_EQ(optimised.Kprod, analysed.Kprod);
  EXPECT_EQ(optimised.Ynt1, analysed.Ynt1);
}

// A step that read a field before the step writing it had run would see the stale value.
TEST(RunRatingSteps, ResultsDoNotDependOnWhatTheRecordHeldBefore) {
  GearData clean = RatedSpurPair();
  GearData stale = RatedSpurPair();
  for (const auto field : kRatingResults) {
    // The two stress limits are inputs that the steps also clamp in place, so spoiling them would
    // remove data the chain needs. The other listed fields are pure results.
    if (field != &GearData::sigHlim1 && field != &GearData::sigHlim2) {
      // NaN carries through arithmetic, so a result computed from a stale field becomes NaN too.
      stale.*field = std::numeric_limits<double>::quiet_NaN();
    }
  }
  RunRatingSteps(clean, gear::CalcVariant::Analyser);
  RunRatingSteps(stale, gear::CalcVariant::Analyser);
  for (const auto field : kRatingResults) {
    EXPECT_TRUE(std::isfinite(stale.*field));
    // Comparing with the clean run also catches a stale value that only steered a branch:
    // comparisons with NaN are false, which could select another formula and still end in a finite
    // number.
    EXPECT_EQ(stale.*field, clean.*field);
  }
}

TEST(RunRatingSteps, SecondRunOnClampedLimitsGivesTheSameResults) {
  GearData g = RatedSpurPair();
  // Both limits start outside 85 to 120, one on each side, so the first run rewrites them. The
  // second run then starts from the clamped values and from a record full of earlier results.
  g.sigHlim1 = 70;
  g.sigHlim2 = 130;
  RunRatingSteps(g, gear::CalcVariant::Analyser);
  EXPECT_EQ(g.sigHlim1, 85);
  EXPECT_EQ(g.sigHlim2, 120);
  const GearData first = g;
  RunRatingSteps(g, gear::CalcVariant::Analyser);
  // Exact equality is intended: clamping a value already in range changes nothing, so the same
  // arithmetic runs on the same numbers.
  for (const auto field : kRatingResults) EXPECT_EQ(g.*field, first.*field);
}

}  // namespace
}  // namespace gear
