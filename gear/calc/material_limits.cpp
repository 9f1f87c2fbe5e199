// The endurance limits of one gear of the pair.
#include "gear/calc/material_limits.h"

#include "gear/calc/gear_tables.h"

namespace gear {

void GivenLimits(GearData& g, const GearMaterial& m, double sigHlim, double sigFlim) {
  g.*m.sigHlim = sigHlim;
  g.*m.sigFlim = sigFlim;
  const double ratio = sigHlim / 61;
  g.*m.kHlim = ratio * ratio;
  g.*m.sigFE = 2.1 * sigFlim;
}

void TableLimits(GearData& g, const GearMaterial& m) {
  const auto& row = MaterialRow(g.*m.index);
  g.*m.kHlim = row[0];
  g.*m.sigFE = row[1];
  g.*m.sigHlim = row[2];
}

}  // namespace gear
