// The load-capacity rating of the pair in the record, from the working geometry to the
// admissible powers: a calculation only, no screen, keyboard or file.
#pragma once

#include "gear/gear_data.h"
#include "toolkit/program_identity.h"

namespace gear {

void RateDesign(GearData& g, toolkit::Program program);

}  // namespace gear
