// Refusal of inputs that would leave a rating factor undefined.
#include "gear/calc/rating_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "gear/calc/geometry_calculation.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_steps.h"
#include "gear/ui/result_pages.h"
#include "platform/cp437.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "tests/gear/gear_pair.h"
#include "tests/gear/rated_pair.h"

namespace gear {
namespace {

using testing::Pair;
using testing::RatedSpurPair;

// The power inputs of the spur pair on other geometry inputs, for the whole calculation.
GearData PowerPair(const testing::PairInput& input) {
  // Starts from the rated pair so that steel, limits, quality and lubricant are already
  // acceptable, then replaces only the geometry inputs. The geometry results in the record still
  // belong to the old pair until GeometryCalculation runs on it. The ratio u is a field of its own
  // and must be copied along with the tooth counts.
  GearData g = RatedSpurPair();
  const GearData geometry = Pair(input);
  for (double GearData::*field :
       {&GearData::Z1, &GearData::Z2, &GearData::u, &GearData::x1, &GearData::x2, &GearData::mno,
        &GearData::alpha, &GearData::beta, &GearData::K, &GearData::N1}) {
    g.*field = geometry.*field;
  }
  return g;
}

// Z1 = Z2 = 100 at 5 degrees of pressure angle, unshifted: more than four pairs of teeth in
// contact (epsalpha 4.215 by hand), where the contact ratio factor has no value. Its pages
// would show blanks and no verdict. Shifts of 0.438 and -0.094 would open the working angle
// to 6.65 degrees and bring epsalpha down to 3.751.
TEST(RatingPassError, NamesTheContactRatioFactorBeyondFourPairsInContact) {
  const GearData g = PowerPair({.Z1 = 100, .Z2 = 100, .mno = 3, .alpha = 5});
  // The two checks differ in reach: RatingInputError looks at the typed values, while
  // RatingPassError also catches a contact ratio that only follows from the geometry.
  EXPECT_EQ(RatingInputError(g, gear::CalcVariant::Analyser), "")
      << "every input is acceptable alone";
  EXPECT_EQ(RatingPassError(g, gear::CalcVariant::Analyser),
            "Zpsi n'est pas défini : rapport de conduite εα ≥ 4");
  // GeometryCalculation writes into the record it is given, hence the copy. The spur formula takes
  // √((4 - εα) / 3), here the root of about -0.072; the shifted pair below brings it back to about
  // +0.083.
  GearData rated = g;
  GeometryCalculation(rated, gear::CalcVariant::Analyser);
  EXPECT_NEAR(rated.epsalpha, 4.215325718, 1e-8);
  GearData shifted =
      PowerPair({.Z1 = 100, .Z2 = 100, .x1 = 0.438, .x2 = -0.094, .mno = 3, .alpha = 5});
  GeometryCalculation(shifted, gear::CalcVariant::Analyser);
  EXPECT_NEAR(shifted.epsalpha, 3.750931278, 1e-8);
  EXPECT_EQ(RatingPassError(PowerPair({.Z1 = 100, .Z2 = 100, .mno = 3, .alpha = 20}),
                            gear::CalcVariant::Analyser),
            std::nullopt);
  EXPECT_EQ(RatingPassError(PowerPair({.Z1 = 9, .Z2 = 40}), gear::CalcVariant::Analyser),
            "Le nombre de dents virtuel du pignon doit être d'au moins 10")
      << "inputs the charts do not cover come first";
}

TEST(FirstUndefined, NamesTheFirstResultThatIsNotANumber) {
  GearData g = RatedSpurPair();
  // The order of this list decides which name is reported. PadmF is spoiled first below, yet once
  // Yfa1 is spoiled too the message names Yfa1, which stands earlier. Infinities count as
  // undefined just as NaN does.
  const ShownResult results[] = {
      {&GearData::Kv, "Kv"}, {&GearData::Yfa1, "Yfa1"}, {&GearData::PadmF, "PadmF"}};
  EXPECT_EQ(FirstUndefined(g, results), std::nullopt);
  g.PadmF = -HUGE_VAL;
  EXPECT_EQ(FirstUndefined(g, results), "PadmF n'est pas défini pour ces données");
  g.Yfa1 = std::nan("");
  EXPECT_EQ(FirstUndefined(g, results), "Yfa1 n'est pas défini pour ces données");
}

// A rated pair has every result finite; one rating result that is not (the first and last of
// the power pages, one between, each way of not being finite) makes the record undefined,
// while a result outside the rating pages does not.
TEST(RatingDefined, FalseExactlyWhenARatingResultIsNotFinite) {
  const GearData rated = RatedSpurPair();
  EXPECT_TRUE(RatingDefined(rated));
  for (double GearData::*field : {&GearData::Zh, &GearData::Khb, &GearData::PadmF2}) {
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      // A fresh copy for each round keeps one bad field at a time, so a field left out of the
      // check cannot hide behind another. UndefinedRating has to agree with RatingDefined by
      // naming a result.
      GearData g = rated;
      g.*field = bad;
      EXPECT_FALSE(RatingDefined(g)) << bad;
      EXPECT_TRUE(UndefinedRating(g).has_value());
    }
  }
  GearData g = rated;
  g.aw = HUGE_VAL;
  EXPECT_TRUE(RatingDefined(g)) << "the centre distance is a geometry result";
  g = rated;
  // Two values of 1e308 sum to more than a double can hold (about 1.8e308), so a shortcut that
  // adds up the results and tests the total would wrongly report this record.
  g.Zh = 1e308;
  g.Zpsi = 1e308;
  EXPECT_TRUE(RatingDefined(g)) << "large finite results do not add up to infinity";
}

// Whatever the typed values within their bounds, a pass that is not refused gives pages
// whose every line fits the 76 columns of the page window: no number pushes the title away.
class PagesOfAcceptedPasses : public ScriptedConsole {
 protected:
  TempDir dir_;
};

// Sweeps the corners of the input ranges, 384 combinations of which 288 remain once wheels smaller
// than their pinion are skipped. Each accepted one goes through geometry, rating and page output
// in that order, and the pages are read back from the file.
TEST_F(PagesOfAcceptedPasses, FitTheirWindow) {
  int accepted = 0, refused = 0;
  for (double Z1 : {10.0, 1000.0})
    for (double Z2 : {10.0, 1000.0})
      for (double mno : {0.001, 100.0})
        for (double alpha : {1.0, 20.0, 89.0})
          for (double beta : {0.0, 60.0})
            for (double x : {-0.99, 10.0})
              for (double K : {0.001, 100.0})
                for (double N1 : {0.001, 1e6}) {
                  if (Z2 < Z1) continue;
                  // The values are matched by position to Z1, Z2, x1, x2, mno, alpha, beta, K and
                  // N1. Only the pinion shift varies; the wheel keeps -0.99.
                  GearData g = PowerPair({Z1, Z2, x, -0.99, mno, alpha, beta, K, N1});
                  g.Ptrans = 1e6;
                  g.Csecu = 100;
                  g.H = 1e7;
                  g.HBroue = 1;
                  g.Fiab = 1;
                  g.Q = 8;
                  g.visc40 = 0.001;
                  // kHlim is tied to the stress limit set on the next line, as (σHlim / 61)²,
                  // about 268.7 for 1000. Changing one without the other would describe an
                  // inconsistent material.
                  g.kHlim1 = g.kHlim2 = (1000 / 61.0) * (1000 / 61.0);
                  g.sigHlim1 = g.sigHlim2 = 1000;
                  g.sigFE1 = g.sigFE2 = 2100;
                  // The geometry check comes first and, through the short circuit, RatingPassError
                  // runs only on geometry inputs that were accepted.
                  if (!CheckGeometryInput(g, gear::CalcVariant::Analyser).empty() ||
                      RatingPassError(g, gear::CalcVariant::Analyser)) {
                    ++refused;
                    continue;
                  }
                  ++accepted;
                  // Must precede the rating steps, which would otherwise work with the geometry of
                  // the spur pair that PowerPair started from.
                  GeometryCalculation(g, gear::CalcVariant::Analyser);
                  RunRatingSteps(g, gear::CalcVariant::Analyser);
                  ResultOutput out = ResultOutput::File("pages.txt");
                  ShowPowerData(out, OutputKind::File, g);
                  ShowInputData(out, OutputKind::File, g, toolkit::Program::Analyser);
                  ShowWorkingGeometry(out, OutputKind::File, g, toolkit::Program::Analyser);
                  ShowFactors(out, OutputKind::File, g, toolkit::Program::Analyser);
                  ShowAdmissible(out, OutputKind::File, g);
                  // The file is read back on the next line, so it has to be complete by then.
                  out.Close();
                  std::istringstream pages(FileBytes("pages.txt"));
                  for (std::string line; std::getline(pages, line);) {
                    // The pages are in code page 437, one byte per character, so the byte count is
                    // the column count. The text becomes UTF-8 only for the message, where
                    // accented and Greek letters take more than one byte.
                    ASSERT_LE(line.size(), 76u)
                        << platform::Utf8FromCp437(line) << " for Z1=" << Z1 << " Z2=" << Z2
                        << " mno=" << mno << " alpha=" << alpha << " beta=" << beta << " x1=" << x
                        << " K=" << K << " N1=" << N1;
                  }
                }
  // Both counters must move: without an accepted pass no line was ever measured, and without a
  // refused one the sweep never reached past the checks.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

TEST(RatingInputError, AcceptsTheSpurPair) {
  EXPECT_EQ(RatingInputError(RatedSpurPair(), gear::CalcVariant::Analyser), "");
  EXPECT_EQ(RatingInputError(RatedSpurPair(), gear::CalcVariant::Optimiser), "");
}

// One change applied to an otherwise acceptable pair, with the exact message it must cause. The
// label also becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
struct Case {
  const char* what;
  std::function<void(GearData&)> change;
  std::string expected;  // Empty when the change is still acceptable.
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

class RatingInputErrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(RatingInputErrorTest, AnalyserVerdict) {
  // A new pair for each case, so the message can come only from the change applied to it.
  GearData g = RatedSpurPair();
  GetParam().change(g);
  EXPECT_EQ(RatingInputError(g, gear::CalcVariant::Analyser), GetParam().expected);
}

// Limits are tried on both sides: quality 4 and 9 are refused while 5 and 8 pass, and roughness 40
// is refused while 39.9 passes.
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
               g.Z1 = 9;
               // 9 / cos³ 20° = 9 / 0.8298, which clears the minimum of 10 although the real tooth
               // count does not.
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
               // Few teeth and a strong negative shift are needed together: the last case keeps
               // the shift of -0.6 with the pair's own wheel and is accepted.
               g.Z2 = 15;
               g.x2 = -0.6;
             },
             "Facteur de forme de la roue nul : augmenter x2"},
        Case{"Yfa2Wide", [](GearData& g) { g.x2 = -0.6; }, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(RatingInputError, OptimiserDoesNotUseTheCharts) {
  GearData g = RatedSpurPair();
  // The analyser refuses nine teeth on a spur pinion, and already a shift of -0.5 on the pair's
  // own pinion. Both values stay in place for the second check, where quality alone causes the
  // refusal, so the optimiser skips the chart limits but not the quality range.
  g.Z1 = 9;
  g.x1 = -0.6;
  EXPECT_EQ(RatingInputError(g, gear::CalcVariant::Optimiser), "");
  g.Q = 10;
  EXPECT_EQ(RatingInputError(g, gear::CalcVariant::Optimiser),
            "La qualité d'usinage Q doit être entre 5 et 8");
}

}  // namespace
}  // namespace gear
