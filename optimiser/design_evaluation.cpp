// The evaluation of a design: the rating chain between decoding and scoring.
#include "optimiser/design_evaluation.h"

#include "gear/gear_tables.h"
#include "gear/geometry_checks.h"
#include "gear/rate_design.h"
#include "gear/rating_checks.h"
#include "optimiser/design_decoding.h"
#include "optimiser/optimiser_tables.h"

namespace optimiser {

double evaluateDesign(gear::GearData& g, std::string_view bits,
                      const ObjectiveSettings& objective) {
  constexpr toolkit::Program kOptimiser = toolkit::Program::Optimiser;
  g.RunMode = '2';
  decodeDesign(g, bits, Tables());
  applyMaterial(g, Tables(), gear::Materials());
  // A design outside the range where the rating is defined is not rated at all.
  if (!gear::CheckGeometryInput(g, kOptimiser).empty() ||
      !gear::RatingInputError(g, kOptimiser).empty())
    return kUnratedScore;
  gear::RateDesign(g, kOptimiser);
  return scoreDesign(g, objective);
}

}  // namespace optimiser
