// Runs the geometry calculation and shows its pages.
#include "gear/ui/geometry_road.h"

#include "gear/calc/geometry_calculation.h"
#include "gear/ui/display_menu.h"
#include "gear/ui/program_variant.h"

namespace gear {

void GeometryRoad(GearData& g, toolkit::Program program) {
  GeometryCalculation(g, VariantOf(program));
  DisplayMenu(g, 1);
}

}  // namespace gear
