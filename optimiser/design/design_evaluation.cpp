// The evaluation of a design: the rating chain between decoding and scoring.
#include "optimiser/design/design_evaluation.h"

#include "gear/calc/gear_tables.h"
#include "gear/calc/rate_design.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/optimiser_tables.h"

namespace optimiser {

double evaluateDesign(gear::GearData& g, std::string_view bits,
                      const ObjectiveSettings& objective) {
  constexpr gear::CalcVariant kOptimiser = gear::CalcVariant::Optimiser;
  g.RunMode = '2';
  decodeDesign(g, bits, Tables());
  applyMaterial(g, Tables(), gear::Materials());
  // A design outside the range where the rating is defined is not rated at all.
  if (!isRatable(g)) return kUnratedScore;
  gear::RateDesign(g, kOptimiser);
  return scoreDesign(g, objective);
}

}  // namespace optimiser
