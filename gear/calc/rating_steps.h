// The load-capacity steps that follow the geometry calculation, in their fixed order.
#pragma once

#include "gear/calc/bending_factors.h"
#include "gear/calc/gear_data.h"

namespace gear {

// Operating quantities, pitting factors, load factors, bending factors and admissible
// values, each step storing its results in g before the next one runs. The geometry
// fields must already hold the results of the geometry calculation.
void RunRatingSteps(GearData& g, CalcVariant program);

// The same steps in three groups, by the inputs they read beyond the geometry and the
// service conditions. Run in this order they give what RunRatingSteps gives; a search over
// many designs reruns only the groups whose inputs changed.
// Steps that read neither the face width nor the materials.
void RateToothShape(GearData& g, CalcVariant program);
// Steps that read the face width b or the overlap ratio (Zpsi, Kv, Khb, Ybeta).
void RateFaceWidth(GearData& g);
// Steps that read the endurance limits (Zl, Zv, Zr, clamping them).
void RateMaterialFactors(GearData& g);
// The admissible forces, torques and powers, which read everything above.
void RateAdmissibleValues(GearData& g);

}  // namespace gear
