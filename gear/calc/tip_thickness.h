// The thickness of a tooth at its tip circle, and how thin a tip may get before it breaks.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// Normal tooth thickness (mm) on the tip circle of radius ra of a gear of z teeth and
// profile shift x, with the record's module and angles. Negative when the two flanks meet
// below the tip circle: the tooth is pointed.
double TipThickness(const GearData& g, double z, double x, double ra);

inline double PinionTipThickness(const GearData& g) { return TipThickness(g, g.Z1, g.x1, g.ra1); }
inline double WheelTipThickness(const GearData& g) { return TipThickness(g, g.Z2, g.x2, g.ra2); }

// The thinnest tip (mm) a tooth of module mno may keep: a fifth of the module, a quarter
// for case-hardened or nitrided steel (typeacier '2' or '3'), whose hard tips chip sooner.
double SmallestTipThickness(double mno, char typeacier);

}  // namespace gear
