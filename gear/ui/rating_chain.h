// The rating road: the rating of the pair in the record, then the pages of all results.
#pragma once

#include "gear/calc/gear_data.h"
#include "toolkit/program_identity.h"

namespace gear {

void RatingChain(GearData& g, toolkit::Program program);

}  // namespace gear
