// The geometry road: working geometry, then its pages.
#pragma once

#include "gear/calc/gear_data.h"
#include "toolkit/program_identity.h"

namespace gear {

void GeometryRoad(GearData& g, toolkit::Program program);

}  // namespace gear
