// Refusal of geometry inputs that the calculation cannot carry to finite results.
#include "gear/calc/geometry_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "gear/calc/gear_math.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/interference.h"
#include "gear/calc/shift_proposal.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Pair;

const std::string kPinionTeeth = "Le nombre de dents du pignon doit être positif";
const std::string kWheelTeeth = "Le nombre de dents de la roue doit être positif";
const std::string kModule = "Le module doit être positif";
const std::string kPressureAngle = "L'angle de pression doit être entre 0 et 90 degrés";
const std::string kHelixAngle = "L'angle d'inclinaison doit être entre -90 et 90 degrés";
const std::string kShifts = "Les déports doivent être supérieurs à -1";
const std::string kSpeed = "La vitesse de rotation doit être positive";
// The smallest sums by hand, -inv(20 deg) (Z1 + Z2) / (2 tan 20 deg): -0.409495 for 10/10
// teeth and -0.491393 for 12/12, rounded up to the thousandth.
const std::string kNoAngle10 =
    "Pas d'angle de fonctionnement pour x1+x2=-1.800 : il faut x1+x2 ≥ -0.409";
const std::string kNoAngle12 =
    "Pas d'angle de fonctionnement pour x1+x2=-1.000 : il faut x1+x2 ≥ -0.491";
// The same teeth with a helix of 30 deg: alphat = atan(tan 20 deg / cos 30 deg) = 0.397863,
// inv alphat = 0.022414, and -inv alphat 24 / (2 tan alphat cos 30 deg) = -0.738967.
const std::string kNoAngle12Helical =
    "Pas d'angle de fonctionnement pour x1+x2=-1.000 : il faut x1+x2 ≥ -0.738";

struct BadInput {
  const char* what;
  testing::PairInput input;
  const std::string& message;
};

TEST(CheckGeometryInput, RefusesEachBadInputWithItsMessage) {
  const BadInput cases[] = {
      {"no pinion teeth", {.Z1 = 0, .Z2 = 40}, kPinionTeeth},
      {"negative pinion teeth", {.Z1 = -20, .Z2 = 40}, kPinionTeeth},
      {"no wheel teeth", {.Z1 = 20, .Z2 = 0}, kWheelTeeth},
      {"teeth summing to zero", {.Z1 = 20, .Z2 = -20}, kWheelTeeth},
      {"zero module", {.Z1 = 20, .Z2 = 40, .mno = 0}, kModule},
      {"negative module", {.Z1 = 20, .Z2 = 40, .mno = -2}, kModule},
      {"zero pressure angle", {.Z1 = 20, .Z2 = 40, .alpha = 0}, kPressureAngle},
      {"right pressure angle", {.Z1 = 20, .Z2 = 40, .alpha = 90}, kPressureAngle},
      {"right helix angle", {.Z1 = 20, .Z2 = 40, .beta = 90}, kHelixAngle},
      {"negative right helix angle", {.Z1 = 20, .Z2 = 40, .beta = -90}, kHelixAngle},
      {"pinion shift -1", {.Z1 = 20, .Z2 = 40, .x1 = -1}, kShifts},
      {"wheel shift below -1", {.Z1 = 20, .Z2 = 40, .x2 = -1.2}, kShifts},
      {"pinion at rest", {.Z1 = 20, .Z2 = 40, .N1 = 0}, kSpeed},
      {"shift sum far below zero", {.Z1 = 10, .Z2 = 10, .x1 = -0.9, .x2 = -0.9}, kNoAngle10},
      {"shift sum just too low", {.Z1 = 12, .Z2 = 12, .x1 = -0.5, .x2 = -0.5}, kNoAngle12},
      {"helical shift sum too low",
       {.Z1 = 12, .Z2 = 12, .x1 = -0.5, .x2 = -0.5, .beta = 30},
       kNoAngle12Helical},
  };
  for (const BadInput& c : cases) {
    EXPECT_EQ(CheckGeometryInput(Pair(c.input), gear::CalcVariant::Analyser), c.message) << c.what;
  }
}

// The optimiser's wheel and the imposed-centre-distance wheel shift are derived, so they are
// checked as the calculation will see them, and the caller's record is left as typed.
TEST(CheckGeometryInput, ChecksDerivedValuesWithoutChangingTheRecord) {
  GearData g = Pair({.Z1 = 17, .Z2 = 0});
  g.u = 0.02;  // 0.34 teeth round to none
  EXPECT_EQ(CheckGeometryInput(g, gear::CalcVariant::Optimiser), kWheelTeeth);
  g.u = 2.5;
  EXPECT_EQ(CheckGeometryInput(g, gear::CalcVariant::Optimiser), "");
  EXPECT_EQ(g.Z2, 0);

  g.designMode = 2;
  g.x1 = 1;
  g.x2 = 0.2;
  EXPECT_EQ(CheckGeometryInput(g, gear::CalcVariant::Optimiser), kShifts);
  EXPECT_EQ(g.x2, 0.2);
}

// Both sides of the smallest sum of 12/12 teeth, and shifts so large that Newton's method
// overshoots: the working angle exists (47.27 degrees by hand) and the pair is accepted.
TEST(ShiftSumError, RefusesOnlySumsWithoutWorkingAngle) {
  GearData g = Pair({.Z1 = 12, .Z2 = 12, .x1 = -0.5, .x2 = -0.5});
  EXPECT_EQ(ShiftSumError(g, gear::CalcVariant::Analyser), kNoAngle12);
  g.x2 = 0.009;  // the sum -0.491 named by the message
  EXPECT_EQ(ShiftSumError(g, gear::CalcVariant::Analyser), "");
  g.x2 = 0.008;
  EXPECT_EQ(ShiftSumError(g, gear::CalcVariant::Analyser),
            "Pas d'angle de fonctionnement pour x1+x2=-0.492 : il faut x1+x2 ≥ -0.491");
  EXPECT_EQ(CheckGeometryInput(Pair({.Z1 = 20, .Z2 = 40, .x1 = 10, .x2 = 10}),
                               gear::CalcVariant::Analyser),
            "");
}

TEST(CheckGeometryInput, AcceptsOrdinaryPairs) {
  EXPECT_EQ(CheckGeometryInput(Pair({.Z1 = 20, .Z2 = 40}), gear::CalcVariant::Analyser), "");
  EXPECT_EQ(CheckGeometryInput(Pair({.Z1 = 17, .Z2 = 51, .x1 = 0.493, .x2 = -0.184, .beta = 15}),
                               gear::CalcVariant::Analyser),
            "");
}

// Whatever the grid of extreme but accepted inputs, every geometry result is finite.
TEST(CheckGeometryInput, AcceptedInputsGiveFiniteGeometry) {
  int accepted = 0;
  for (double Z1 : {1.0, 7.0, 40.0})
    for (double Z2 : {1.0, 60.0, 200.0})
      for (double x1 : {-0.99, 0.0, 0.8, 3.0})
        for (double x2 : {-0.99, 0.0, 0.8, 3.0})
          for (double alpha : {0.5, 20.0, 45.0, 89.5})
            for (double beta : {-89.5, 0.0, 45.0, 89.5}) {
              GearData g = Pair({Z1, Z2, x1, x2, 0.5, alpha, beta, 10, 1});
              if (!CheckGeometryInput(g, gear::CalcVariant::Analyser).empty()) continue;
              ++accepted;
              GeometryCalculation(g, gear::CalcVariant::Analyser);
              const double results[] = {g.alphawt,
                                        g.mw,
                                        g.aw,
                                        g.dw1,
                                        g.dw2,
                                        g.betaw,
                                        g.epsalpha,
                                        g.epsbeta,
                                        g.gT1,
                                        g.gT2,
                                        ApproachInterferenceValue(g),
                                        RecessInterferenceValue(g)};
              for (double r : results) {
                ASSERT_TRUE(std::isfinite(r))
                    << Z1 << " " << Z2 << " " << x1 << " " << x2 << " " << alpha << " " << beta;
              }
            }
  EXPECT_GT(accepted, 0);
}

TEST(CheckCentreDistance, RefusesADistanceInsideTheBaseCirclesOrPastTwiceTheReference) {
  // Steep helix: 65 mm passes the reference test (above 60) but the base radii add to 70.75.
  const GearData g = Pair({.Z1 = 20, .Z2 = 40, .beta = 40});
  EXPECT_EQ(CheckCentreDistance(g, 65), "Entraxe trop petit : les cercles de base se chevauchent");
  EXPECT_EQ(CheckCentreDistance(g, 71), "");
  // a0 = 60 / cos 40° = 78.324 mm.
  EXPECT_EQ(CheckCentreDistance(g, 156.64), "");
  EXPECT_EQ(CheckCentreDistance(g, 156.65), "Entraxe trop grand : au plus 156.649 mm");
  EXPECT_EQ(CheckCentreDistance(g, 1e41), "Entraxe trop grand : au plus 156.649 mm");
}

// Teeth, ratio and module at their bounds, with centre distances the dialogue accepts: the
// sum and the split shown are numbers (the proposal once read "x1=-nan").
TEST(CheckCentreDistance, AcceptedDistancesGiveAFiniteProposal) {
  int accepted = 0;
  for (double Z1 : {1.0, 17.0, 1000.0})
    for (double Z2 : {1.0, 60.0, 1000.0})
      for (double u : {1.0, 2.5, 1000.0})
        for (double mno : {0.001, 100.0})
          for (double alpha : {0.5, 20.0, 89.5})
            for (double beta : {-89.5, 0.0, 60.0})
              for (double factor : {0.5, 1.0 + 1e-9, 1.01, 1.5, 1.99, 2.0, 2.01}) {
                GearData g = Pair({.Z1 = Z1, .Z2 = Z2, .mno = mno, .alpha = alpha, .beta = beta});
                g.u = u;
                const double entraxe = factor * g.mno * (Z1 + Z2) / 2 / std::cos(Radians(beta));
                if (!(g.mno * (Z1 + Z2) / 2 < entraxe)) continue;
                if (!CheckCentreDistance(g, entraxe).empty()) continue;
                ++accepted;
                const double sumx = SumOfShifts(g, entraxe);
                const ShiftProposal proposal = ProposeShifts(g, sumx);
                ASSERT_TRUE(std::isfinite(sumx) && std::isfinite(proposal.x1) &&
                            std::isfinite(proposal.x2))
                    << Z1 << " " << Z2 << " " << u << " " << mno << " " << alpha << " " << beta
                    << " " << factor;
              }
  EXPECT_GT(accepted, 0);
}

TEST(UndefinedGeometry, NamesAResultOrAVerdictThatIsNotANumber) {
  GearData g = Pair({.Z1 = 20, .Z2 = 40});
  EXPECT_EQ(UndefinedGeometryResult(g, gear::CalcVariant::Analyser), std::nullopt);
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  g.epsbeta = std::nan("");
  EXPECT_EQ(UndefinedGeometry(g), "εβ n'est pas défini pour ces données");
  g.epsbeta = 0;
  g.alphawt = 0;  // the interference tests divide by sin alphawt
  EXPECT_EQ(UndefinedGeometry(g), "L'interférence n'est pas définie pour ces données");
}

// The interference, asked once for a geometry, and the rest, asked for each face width.
TEST(UndefinedGeometry, InterferenceAskedApartFromTheFaceWidthsResults) {
  GearData g = Pair({.Z1 = 20, .Z2 = 40});
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  EXPECT_TRUE(InterferenceDefined(g));
  EXPECT_TRUE(GeometryDefined(g, true));
  EXPECT_FALSE(GeometryDefined(g, false));
  const double b = g.b;
  g.b = std::numeric_limits<double>::infinity();  // Vol1 is not a number
  EXPECT_FALSE(GeometryDefined(g, true));
  g.b = b;
  g.epsgamma = std::nan("");
  EXPECT_FALSE(GeometryDefined(g, true));
  g.epsgamma = 1;
  g.alphawt = 0;
  EXPECT_FALSE(InterferenceDefined(g));
}

}  // namespace
}  // namespace gear
