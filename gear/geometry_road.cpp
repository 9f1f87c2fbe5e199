// Runs the geometry calculation and, in an analysis, shows its pages.
#include "gear/geometry_road.h"

#include "gear/display_menu.h"
#include "gear/geometry_calculation.h"

namespace gear {

void GeometryRoad(GearData& g, Variant variant) {
  GeometryCalculation(g, variant);
  if (g.RunMode == '1') DisplayMenu(g, 1);
}

}  // namespace gear
