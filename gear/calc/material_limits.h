// The endurance limits of one gear of the pair, from its row of the material table or from
// the two limits given for a material of index 0.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// Where each gear keeps its material and its limits.
struct GearMaterial {
  double GearData::*index;
  double GearData::*sigHlim;
  double GearData::*sigFlim;
  double GearData::*kHlim;
  double GearData::*sigFE;
};

inline constexpr GearMaterial kPinionMaterial{&GearData::indicechlim1, &GearData::sigHlim1,
                                              &GearData::sigFlim1, &GearData::kHlim1,
                                              &GearData::sigFE1};
inline constexpr GearMaterial kWheelMaterial{&GearData::indicechlim2, &GearData::sigHlim2,
                                             &GearData::sigFlim2, &GearData::kHlim2,
                                             &GearData::sigFE2};

// The two limits given (daN/mm2) and what follows from them: kHlim = (sigHlim / 61)^2 and
// sigFE = 2.1 sigFlim.
void GivenLimits(GearData& g, const GearMaterial& m, double sigHlim, double sigFlim);

// kHlim, sigFE and sigHlim copied from the row the gear's index selects (not 0).
void TableLimits(GearData& g, const GearMaterial& m);

}  // namespace gear
