// Geometry, then the rating steps in their fixed order.
#include "gear/rate_design.h"

#include "gear/geometry_calculation.h"
#include "gear/rating_steps.h"

namespace gear {

void RateDesign(GearData& g, toolkit::Program program) {
  GeometryCalculation(g, program);
  RunRatingSteps(g, program);
}

}  // namespace gear
