// The load-capacity rating of the pair in the record, from the working geometry to the
// admissible powers: a calculation only, no screen, keyboard or file.
#pragma once

#include "gear/calc/calc_variant.h"
#include "gear/calc/gear_data.h"

namespace gear {

void RateDesign(GearData& g, CalcVariant program);

}  // namespace gear
