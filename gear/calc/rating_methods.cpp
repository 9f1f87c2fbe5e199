// The two ratings of one pair.
#include "gear/calc/rating_methods.h"

#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_rating.h"
#include "gear/calc/rate_design.h"

namespace gear {

// The match is exact and case-sensitive; any other name gives nullopt.
std::optional<RatingMethod> RatingMethodNamed(std::string_view name) {
  if (name == "simplifiee") return RatingMethod::Simplified;
  if (name == "iso6336") return RatingMethod::Iso6336B;
  return std::nullopt;
}

iso6336::Result RateBothMethods(GearData& g, CalcVariant program, const iso6336::Input& input) {
  // Saved first because RateDesign clamps both limits in g to 85 to 120: a given 130 would reach
  // method B as 120.
  const double sigHlim1 = g.sigHlim1, sigHlim2 = g.sigHlim2;
  RateDesign(g, program);
  return RateMethodB(g, sigHlim1, sigHlim2, input);
}

iso6336::Result RateMethodB(const GearData& rated, double sigHlim1, double sigHlim2,
                            const iso6336::Input& input) {
  // The given limits go back into a copy, so the rated record keeps its clamped ones.
  GearData given = rated;
  given.sigHlim1 = sigHlim1;
  given.sigHlim2 = sigHlim2;
  return iso6336::Rate(iso6336::CaseOf(given, input));
}

}  // namespace gear
