// Geometry, then the rating steps in their fixed order.
#include "gear/calc/rate_design.h"

#include "gear/calc/geometry_calculation.h"
#include "gear/calc/rating_steps.h"

namespace gear {

void RateDesign(GearData& g, CalcVariant program) {
  GeometryCalculation(g, program);
  RunRatingSteps(g, program);
}

}  // namespace gear
