// The geometry road: working geometry, then its pages in an analysis.
#pragma once

#include "gear/gear_data.h"
#include "gear/program_variant.h"

namespace gear {

void GeometryRoad(GearData& g, Variant variant);

}  // namespace gear
