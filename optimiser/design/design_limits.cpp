// The hard limits of the exact design search.
#include "optimiser/design/design_limits.h"

#include <iterator>

#include "gear/calc/gear_tables.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/interference.h"
#include "gear/calc/rating_checks.h"
#include "gear/calc/tip_clearance.h"
#include "gear/calc/tip_thickness.h"
#include "gear/calc/undercut_limit.h"

namespace optimiser {

// The comparisons are written so that a value that is not a number fails them.

const char* limitText(Limit limit) {
  static constexpr const char* kTexts[] = {
      "largeur b > bmax",
      "calcul impossible pour ces données",
      "diamètre dw1 > d1max",
      "interférence théorique",
      "rapport de conduite εα < 1.2",
      "interférence de taillage x < xmin",
      "épaisseur en tête sa < sa min",
      "jeu en pied c < 0.1·mno",
      "puissance à la pression PadmH < Csecu·Ptrans",
      "puissance à la rupture PadmF < Csecu·Ptrans",
      "résultat non défini",
  };
  static_assert(std::size(kTexts) == kLimitCount);
  return kTexts[static_cast<int>(limit)];
}

const char* limitKey(Limit limit) {
  static constexpr const char* kKeys[] = {
      "largeur",    "calcul_impossible", "diametre",    "interference", "rapport_de_conduite",
      "taillage",   "epaisseur_en_tete", "jeu_en_pied", "pression",     "rupture",
      "non_defini",
  };
  static_assert(std::size(kKeys) == kLimitCount, "one key a limit");
  return kKeys[static_cast<int>(limit)];
}

// The geometry's check refuses, among the rest, shifts whose sum leaves no working pressure
// angle: such a design has no geometry to rate.
bool isRatable(const gear::GearData& g) {
  constexpr gear::CalcVariant kOptimiser = gear::CalcVariant::Optimiser;
  return gear::CheckGeometryInput(g, kOptimiser).empty() &&
         gear::RatingInputError(g, kOptimiser).empty();
}

bool isRatableCalculated(const gear::GearData& g) {
  return gear::CheckCalculatedGeometryInput(g).empty() &&
         gear::RatingInputError(g, gear::CalcVariant::Optimiser).empty();
}

bool faceWidthFits(const gear::GearData& g) { return gear::FaceWidth(g) <= g.bmax; }

std::optional<Limit> geometryLimit(const gear::GearData& g) {
  if (!(g.dw1 <= g.d1max)) return Limit::Diameter;
  if (gear::InterferesInApproach(g) || gear::InterferesInRecess(g)) return Limit::Interference;
  if (!(g.epsalpha >= kMinContactRatio)) return Limit::ContactRatio;
  // The summary page flags the same two: a gear cut below x_min and a tip thinner than
  // the page's minimum for the run's steel.
  if (!(g.x1 >= gear::PinionUndercutLimit(g)) || !(g.x2 >= gear::WheelUndercutLimit(g)))
    return Limit::Undercut;
  const double smallestTip = gear::SmallestTipThickness(g.mno, g.typeacier);
  if (!(gear::PinionTipThickness(g) >= smallestTip) || !(gear::WheelTipThickness(g) >= smallestTip))
    return Limit::TipThickness;
  if (!(gear::TipClearance(g) >= gear::SmallestTipClearance(g.mno))) return Limit::TipClearance;
  return std::nullopt;
}

bool pittingPowerHolds(const gear::GearData& g) { return g.PadmH >= g.Csecu * g.Ptrans; }

bool bendingPowerHolds(const gear::GearData& g) { return g.PadmF >= g.Csecu * g.Ptrans; }

}  // namespace optimiser
