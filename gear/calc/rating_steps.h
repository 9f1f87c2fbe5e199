// The load-capacity steps that follow the geometry calculation, in their fixed order.
#pragma once

#include "gear/calc/bending_factors.h"
#include "gear/calc/gear_data.h"

namespace gear {

// Operating quantities, pitting factors, load factors, bending factors and admissible
// values, each step storing its results in g before the next one runs. The geometry
// fields must already hold the results of the geometry calculation.
void RunRatingSteps(GearData& g, CalcVariant program);

}  // namespace gear
