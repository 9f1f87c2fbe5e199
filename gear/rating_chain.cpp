// Geometry, rating steps, then the pages of all results.
#include "gear/rating_chain.h"

#include "gear/display_menu.h"
#include "gear/geometry_calculation.h"
#include "gear/rating_steps.h"

namespace gear {

void RatingChain(GearData& g, Variant variant) {
  GeometryCalculation(g, variant);
  RunRatingSteps(g, variant);
  // An optimiser evaluation scores the design instead of showing pages.
  if (g.RunMode != '2') DisplayMenu(g, 2);
}

}  // namespace gear
