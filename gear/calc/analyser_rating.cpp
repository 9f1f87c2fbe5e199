// The analyser's rating of a pair that the optimiser rated.
#include "gear/calc/analyser_rating.h"

#include "gear/calc/rate_design.h"
#include "gear/calc/rating_checks.h"

namespace gear {

AnalyserPowers RateAsAnalyser(const GearData& rated) {
  GearData g = rated;
  g.u = g.Z2 / g.Z1;
  if (std::optional<std::string> error = RatingPassError(g, CalcVariant::Analyser))
    return {0, 0, std::move(error)};
  RateDesign(g, CalcVariant::Analyser);
  return {g.PadmH, g.PadmF, std::nullopt};
}

}  // namespace gear
