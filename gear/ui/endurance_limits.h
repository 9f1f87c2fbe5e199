// The endurance limits of pinion and wheel, from the material table or typed.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// For the pinion, then the wheel: index 0 asks the two endurance limits at the keyboard
// (again until a positive number of at most kMaxEnduranceLimit is typed) and derives kHlim and
// sigFE from them; any other index copies kHlim, sigFE and sigHlim from its row. Both indices must
// pass IsMaterialIndex.
void EnduranceLimits(GearData& g);

}  // namespace gear
