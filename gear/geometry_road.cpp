// Runs the geometry calculation and shows its pages.
#include "gear/geometry_road.h"

#include "gear/display_menu.h"
#include "gear/geometry_calculation.h"

namespace gear {

void GeometryRoad(GearData& g, toolkit::Program program) {
  GeometryCalculation(g, program);
  DisplayMenu(g, 1);
}

}  // namespace gear
