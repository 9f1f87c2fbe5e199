// Refusal of geometry inputs for which the calculation has no finite result.
#pragma once

#include <string>

#include "gear/gear_data.h"
#include "gear/program_variant.h"

namespace gear {

// Empty when the geometry of the typed inputs can be computed with finite results,
// otherwise a short French message naming what to change. The record is not modified.
std::string CheckGeometryInput(const GearData& g, Variant variant);

// Empty when a profile-shift sum exists for centre distance entraxe (mm), otherwise a short
// French message. Assumes inputs already accepted by CheckGeometryInput.
std::string CheckCentreDistance(const GearData& g, double entraxe);

}  // namespace gear
