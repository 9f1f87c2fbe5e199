// The clearance between each gear's tip circle and the root circle of the other in the working
// mesh, and how small it may get.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// aw - ra1 - rf2 and aw - ra2 - rf1 (mm), with the tip circles of the record and the root
// circles the generating rack cuts, rf = d/2 - mno (1.25 - x): both equal with these
// proportions. Needs the calculated geometry. Negative when a tip reaches into the other root.
double PinionTipClearance(const GearData& g);
double WheelTipClearance(const GearData& g);

// The smaller of the two.
double TipClearance(const GearData& g);

// The smallest clearance a pair may keep, a tenth of the module (mm): less leaves no room for
// the oil and for the tool's tip rounding.
double SmallestTipClearance(double mno);

}  // namespace gear
