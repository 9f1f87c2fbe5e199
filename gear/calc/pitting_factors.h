// Operating quantities and the factors of the contact pressure (pitting) rating.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// NL1, N2, NL2, vt1, omega2, vt2 and the reference tooth thicknesses s1, s2.
void OperatingQuantities(GearData& g);

// Zone factor Zh.
double ZoneFactor(const GearData& g);
// Contact ratio factor Zpsi.
double ContactRatioFactor(const GearData& g);
// Helix angle factor Zbeta, from the working helix angle.
double HelixAngleFactor(const GearData& g);
// Zn1 and Zn2 from NL1 and NL2; left as they are for an unknown steel type.
void LifeFactors(GearData& g);
// Clamps sigHlim1 and sigHlim2 into [85, 120] in place.
void ClampLimits(GearData& g);
// Zl1 and Zl2, after clamping the limits.
void LubricantFactors(GearData& g);
// Zv1 and Zv2, after clamping the limits.
void VelocityFactors(GearData& g);
// Zr1 and Zr2, after clamping the limits.
void RoughnessFactors(GearData& g);
// Work hardening factor Zw.
double WorkHardeningFactor(const GearData& g);

}  // namespace gear
