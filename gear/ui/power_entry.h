// The power dialogue of the full road: materials, power, geometry, life, lubrication,
// steel and tooth types, and the application factor.
#pragma once

#include "gear/calc/gear_data.h"
#include "toolkit/program_identity.h"

namespace gear {

// Asks every input of the rating with the values of pui.don as defaults, pass after pass
// until one is confirmed, then writes pui.don. A pass that cannot be rated, or whose
// rating leaves a result of the pages undefined, is refused before the confirmation, so
// pui.don never holds one. A descriptive text that cannot be read is reported in one line
// and the dialogue goes on. Expects the material and machine tables to be loaded. Throws
// platform::FileError.
void PowerEntry(GearData& g, toolkit::Program program);

}  // namespace gear
