// The evaluation of a design: the rating chain between decoding and scoring.
#include "optimiser/design_evaluation.h"

#include "gear/gear_tables.h"
#include "gear/geometry_calculation.h"
#include "gear/geometry_checks.h"
#include "gear/rating_checks.h"
#include "gear/rating_steps.h"
#include "optimiser/design_decoding.h"
#include "optimiser/optimiser_tables.h"

namespace optimiser {

double evaluateDesign(gear::GearData& g, std::string_view bits,
                      const ObjectiveSettings& objective) {
  constexpr gear::Variant kOptimiser = gear::Variant::Optimiser;
  g.RunMode = '2';
  decodeDesign(g, bits, Tables());
  applyMaterial(g, Tables(), gear::Materials());
  // A design outside the range where the rating is defined is not rated at all.
  if (!gear::CheckGeometryInput(g, kOptimiser).empty() ||
      !gear::RatingInputError(g, kOptimiser).empty())
    return kUnratedScore;
  gear::GeometryCalculation(g, kOptimiser);
  gear::RunRatingSteps(g, kOptimiser);
  return scoreDesign(g, objective);
}

}  // namespace optimiser
