// The smallest profile shift with which the generating rack cuts a gear without undercut.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// For a gear of z teeth with the record's module and angles. Below it the tool's straight
// flank reaches past the point where the line of action touches the base circle and cuts
// away the foot of the involute it has just generated.
double UndercutLimitShift(const GearData& g, double z);

inline double PinionUndercutLimit(const GearData& g) { return UndercutLimitShift(g, g.Z1); }
inline double WheelUndercutLimit(const GearData& g) { return UndercutLimitShift(g, g.Z2); }

// True when the gear's shift lies below its limit.
inline bool IsUndercut(const GearData& g, double z, double x) {
  return x < UndercutLimitShift(g, z);
}

}  // namespace gear
