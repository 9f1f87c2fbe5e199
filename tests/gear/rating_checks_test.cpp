// Refusal of inputs that would leave a rating factor undefined.
#include "gear/rating_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/gear/rated_pair.h"

namespace gear {
namespace {

using testing::RatedSpurPair;

// An empty string means accepted. The cases below each start from this record, so their messages
// can be put down to the change they make.
TEST(RatingInputError, AcceptsTheSpurPair) {
  EXPECT_EQ(RatingInputError(RatedSpurPair(), Variant::Analyser), "");
  EXPECT_EQ(RatingInputError(RatedSpurPair(), Variant::Optimiser), "");
}

// The text in what also becomes the end of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct Case {
  const char* what;
  std::function<void(GearData&)> change;
  std::string expected;  // Empty when the change is still acceptable.
};

// GoogleTest prints the parameter of a failing case through this operator; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

class RatingInputErrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(RatingInputErrorTest, AnalyserVerdict) {
  GearData g = RatedSpurPair();
  GetParam().change(g);
  EXPECT_EQ(RatingInputError(g, Variant::Analyser), GetParam().expected);
}

// Limits are tested from both sides where it matters: Q passes at 5 and 8 and fails at 4 and 9,
// while Rtm fails at 40 itself but passes at 39.9.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RatingInputErrorTest,
    ::testing::Values(
        Case{"Q4", [](GearData& g) { g.Q = 4; }, "La qualité d'usinage Q doit être entre 5 et 8"},
        Case{"Q5", [](GearData& g) { g.Q = 5; }, ""}, Case{"Q8", [](GearData& g) { g.Q = 8; }, ""},
        Case{"Q9", [](GearData& g) { g.Q = 9; }, "La qualité d'usinage Q doit être entre 5 et 8"},
        Case{"Steel", [](GearData& g) { g.typeacier = '4'; },
             "Le type d'acier doit être 1, 2 ou 3"},
        Case{"Teeth", [](GearData& g) { g.typedenture = 0; },
             "Le type de denture doit être 1 ou 2"},
        Case{"N1", [](GearData& g) { g.N1 = 0; }, "La vitesse N1 doit être positive"},
        Case{"H", [](GearData& g) { g.H = -5; }, "La durée de vie H doit être positive"},
        Case{"u", [](GearData& g) { g.u = 0; }, "Le rapport u doit être positif"},
        Case{"Rtm40", [](GearData& g) { g.Rtm = 40; },
             "La rugosité Rtm doit être entre 0 et 40 µm (exclu)"},
        Case{"Rtm39", [](GearData& g) { g.Rtm = 39.9; }, ""},
        Case{"RtmNegative", [](GearData& g) { g.Rtm = -1; },
             "La rugosité Rtm doit être entre 0 et 40 µm (exclu)"},
        Case{"Visc", [](GearData& g) { g.visc50 = -68; },
             "Les viscosités ne peuvent pas être négatives"},
        Case{"Ka", [](GearData& g) { g.Ka = 0; }, "Le facteur d'application Ka doit être positif"},
        Case{"Zv1", [](GearData& g) { g.Z1 = 9; },
             "Le nombre de dents virtuel du pignon doit être d'au moins 10"},
        // Nine teeth at 20° of helix count as 10.8 virtual teeth.
        Case{"Zv1Helical",
             [](GearData& g) {
               // The virtual count is Z1 / cos³ beta: 9 / 0.830 = 10.8, which clears the minimum
               // of 10 that nine spur teeth miss.
               g.Z1 = 9;
               g.beta = 20;
             },
             ""},
        Case{"Zv2", [](GearData& g) { g.Z2 = 9.9; },
             "Le nombre de dents virtuel de la roue doit être d'au moins 10"},
        // Below 20 virtual teeth the chart has no curve at x = -0.5.
        Case{"Yfa1", [](GearData& g) { g.x1 = -0.5; },
             "Facteur de forme du pignon nul : augmenter x1"},
        Case{"Yfa1Interpolated", [](GearData& g) { g.x1 = -0.49; }, ""},
        Case{"Yfa2",
             [](GearData& g) {
               // The tooth count matters as much as the shift: Yfa2Wide keeps the record's 40
               // teeth and is accepted with the same x2 of -0.6.
               g.Z2 = 15;
               g.x2 = -0.6;
             },
             "Facteur de forme de la roue nul : augmenter x2"},
        Case{"Yfa2Wide", [](GearData& g) { g.x2 = -0.6; }, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// Nine spur teeth are refused for the Analyser, as case Zv1 shows, yet pass here together with a
// strongly negative shift. Q is then spoilt on the same record to show that the Optimiser still
// applies the quality range.
TEST(RatingInputError, OptimiserDoesNotUseTheCharts) {
  GearData g = RatedSpurPair();
  g.Z1 = 9;
  g.x1 = -0.6;
  EXPECT_EQ(RatingInputError(g, Variant::Optimiser), "");
  g.Q = 10;
  EXPECT_EQ(RatingInputError(g, Variant::Optimiser),
            "La qualité d'usinage Q doit être entre 5 et 8");
}

}  // namespace
}  // namespace gear
