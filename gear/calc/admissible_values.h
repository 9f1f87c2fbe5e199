// Admissible forces, torques and powers of the pair for pressure and for rupture.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// Forces in N, torques in N·m and powers in kW, from material values in daN/mm².
// Kprod, then FadmH1/2, CadmH1/2, PadmH1/2 and PadmH, the smaller power.
void AdmissiblePressureValues(GearData& g);
// FadmF1/2, CadmF1/2, PadmF1/2 and PadmF, using the Kprod of the pressure step.
void AdmissibleRuptureValues(GearData& g);

}  // namespace gear
