// The load-capacity rating of the current pair, from geometry to the
// admissible powers, ending on the result pages outside an evaluation.
#pragma once

#include "gear/gear_data.h"
#include "gear/program_variant.h"

namespace gear {

void RatingChain(GearData& g, Variant variant);

}  // namespace gear
