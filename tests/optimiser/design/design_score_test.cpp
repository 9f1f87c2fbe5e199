// The two scores of a rated design, as the exchange file would give them.
#include "optimiser/design/design_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace optimiser {
namespace {

// Baseline behind the worked numbers: the required power is 1.5 x 10 = 15, so PadmF leaves 1 -
// 15/30 = 0.5 and PadmH 1 - 15/20 = 0.25, and the slidings differ in magnitude by 0.2. Changing a
// field here shifts the expected values of several tests.
gear::GearData RatedDesign() {
  gear::GearData g;
  g.Ptrans = 10;
  g.Csecu = 1.5;
  g.bmax = 60;
  g.d1max = 120;
  g.cmat1 = 1.2;
  g.b = 30;
  g.dw1 = 60;
  g.gT1 = -0.9;
  g.gT2 = 0.7;
  g.PadmF = 30;
  g.PadmH = 20;
  return g;
}

TEST(MultiObjectiveScore, BalancedDesignAtTheRequiredPowerLosesOnlyItsBulk) {
  gear::GearData g = RatedDesign();
  // Equal sliding magnitudes cancel the balance term, whatever its weight of 50.
  g.gT2 = 0.9;
  g.PadmF = g.PadmH = 15;  // Csecu x Ptrans
  const ObjectiveSettings o{'o', 1000, 50, 7};
  // bulk = (30/60) x (60/120)^2 / 1.2 = 0.1041666..., times 1000 = 104.1666...
  EXPECT_EQ(scoreText(g, o), "9999999895.83");
  // Exact equality holds because the score is the written two-decimal value read back, not the raw
  // 9999999895.8333...
  EXPECT_EQ(scoreDesign(g, o), 9999999895.83);
}

TEST(MultiObjectiveScore, EveryTermCounts) {
  const gear::GearData g = RatedDesign();
  const ObjectiveSettings o{'O', 1000, 50, 7};
  // 104.1666... + 50 x 0.2 + 7 x 1.2 x (0.5 + 0.25) = 120.4666...
  EXPECT_EQ(scoreText(g, o), "9999999879.53");
}

TEST(PenaltyScore, WrittenInExponentNotation) {
  const gear::GearData g = RatedDesign();
  const ObjectiveSettings o{'p', 0, 0, 0};
  // 100000 - 0.2 x ((3600 x 30) / (14400 x 60))^2 x 0.5 x 0.25 = 100000 - 0.000390625
  EXPECT_EQ(scoreText(g, o), " 9.9999999609E+04");
  EXPECT_EQ(scoreDesign(g, o), 99999.999609);
}

// The digits before the half end in 2, so rounding half to even would give ...7812 instead of
// ...7813.
TEST(PenaltyScore, AnExactHalfIsWrittenAndReadBackRoundedAwayFromZero) {
  gear::GearData g = RatedDesign();
  g.gT1 = -0.4921875;  // 63 / 128
  g.gT2 = 0;
  // Both size ratios become 1, and each power factor is 1 - 15/7.5, of magnitude 1, so only the
  // sliding difference remains.
  g.d1max = g.dw1;
  g.bmax = g.b;
  g.PadmF = g.PadmH = 7.5;  // half of Csecu x Ptrans
  const ObjectiveSettings o{'p', 0, 0, 0};
  // 100000 - 0.4921875 = 99999.5078125 exactly: a half at the eleventh digit.
  EXPECT_EQ(scoreText(g, o), " 9.9999507813E+04");
  EXPECT_EQ(scoreDesign(g, o), 99999.507813);
}

TEST(Score, ADesignThatCannotBeRatedScoresZero) {
  struct Case {
    const char* what;
    double gear::GearData::*field;
    double value;
    char kind;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"cmat1 0, multi", &gear::GearData::cmat1, 0, 'o'},
      {"PadmF 0, multi", &gear::GearData::PadmF, 0, 'o'},
      {"PadmH 0, penalty", &gear::GearData::PadmH, 0, 'p'},
      {"bmax 0, penalty", &gear::GearData::bmax, 0, 'p'},
      {"d1max 0, multi", &gear::GearData::d1max, 0, 'o'},
      {"gT1 nan, multi", &gear::GearData::gT1, nan, 'o'},
      {"dw1 inf, penalty", &gear::GearData::dw1, std::numeric_limits<double>::infinity(), 'p'},
  };
  for (const Case& c : cases) {
    // A fresh design each time, so that one field alone causes the zero.
    gear::GearData g = RatedDesign();
    g.*c.field = c.value;
    const ObjectiveSettings o{c.kind, 1000, 50, 7};
    EXPECT_EQ(scoreDesign(g, o), kUnratedScore) << c.what;
    // A nan or inf reaching the text would be parsed back by strtod as non-finite.
    EXPECT_TRUE(std::isfinite(std::strtod(scoreText(g, o).c_str(), nullptr))) << c.what;
  }
}

// Only the weighted score divides by cmat1, so the zero that makes it unratable above leaves this
// one defined.
TEST(PenaltyScore, DoesNotNeedTheMaterialFactor) {
  gear::GearData g = RatedDesign();
  g.cmat1 = 0;
  EXPECT_NE(scoreDesign(g, ObjectiveSettings{'p', 0, 0, 0}), kUnratedScore);
}

}  // namespace
}  // namespace optimiser
