// Checks, before the rating runs, of the inputs that would leave a factor undefined.
#pragma once

#include <string>

#include "gear/bending_factors.h"
#include "gear/gear_data.h"

namespace gear {

// Empty when every factor of the rating is defined for the inputs of g, else a short
// French message naming the first input to correct. The geometry inputs themselves (teeth,
// module, angles, shifts) are CheckGeometryInput's. The chart checks (virtual teeth, zero
// form factor) apply to the analyser only: the optimiser computes those two factors.
std::string RatingInputError(const GearData& g, Variant variant);

}  // namespace gear
