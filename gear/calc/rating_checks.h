// Checks, before the rating runs, of the inputs that would leave a factor undefined.
#pragma once

#include <optional>
#include <string>

#include "gear/calc/bending_factors.h"
#include "gear/calc/gear_data.h"

namespace gear {

// The ISO machining grades every load-factor table covers (Kv holds 3 to 10, Khb 5 to 8,
// Kha up to 8), and the roughness from which the roughness factor has no value.
inline constexpr int kBestQuality = 5, kWorstQuality = 8;
inline constexpr double kRoughnessLimit = 40;

// Empty when every factor of the rating is defined for the inputs of g, else a short
// French message naming the first input to correct. The geometry inputs themselves (teeth,
// module, angles, shifts) are CheckGeometryInput's. The chart checks (virtual teeth, zero
// form factor) apply to the analyser only: the optimiser computes those two factors.
std::string RatingInputError(const GearData& g, CalcVariant program);

// Runs the geometry calculation and the rating steps on a copy of g, whose inputs must pass
// RatingInputError and CheckGeometryInput, and names the first result of the pages that is
// not finite ("Zpsi n'est pas défini : rapport de conduite εα ≥ 4").
std::optional<std::string> UndefinedRatingResult(const GearData& g, CalcVariant program);

// The same on a record already rated, for the rating's own results: the geometry results
// are UndefinedGeometry's.
std::optional<std::string> UndefinedRating(const GearData& rated);

// Whether UndefinedRating finds nothing, without naming anything: for a search that asks it
// of millions of designs.
bool RatingDefined(const GearData& rated);

// Why a pass of the power dialogue cannot be rated: RatingInputError, then
// UndefinedRatingResult. Nothing when the pages can show every result.
std::optional<std::string> RatingPassError(const GearData& g, CalcVariant program);

}  // namespace gear
