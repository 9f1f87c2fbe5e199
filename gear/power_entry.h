// The power dialogue of the full road: materials, power, geometry, life, lubrication,
// steel and tooth types, and the application factor.
#pragma once

#include "gear/gear_data.h"
#include "gear/program_variant.h"

namespace gear {

// Asks every input of the rating with the values of pui.don as defaults, pass after pass
// until one is confirmed, then writes pui.don. Expects the material and machine tables to
// be loaded. Throws platform::FileError.
void PowerEntry(GearData& g, Variant variant);

}  // namespace gear
