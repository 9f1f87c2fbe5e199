// Factors of the tooth-root bending (rupture) rating.
#pragma once

#include "gear/calc/calc_variant.h"
#include "gear/calc/gear_data.h"

namespace gear {

// Virtual number of teeth z / cos^3(beta), beta the reference helix angle in degrees.
double VirtualTeeth(double z, double betaDegrees);
// Form factor read from the chart curves at zv virtual teeth and profile shift x.
double ChartFormFactor(double zv, double x);
// Stress correction factor from the chart polynomials at zv virtual teeth and shift x.
double ChartStressCorrection(double zv, double x);

// Contact ratio factor for bending, Ypsi.
double BendingContactRatioFactor(const GearData& g);
// Helix angle factor for bending, Ybeta.
double BendingHelixAngleFactor(const GearData& g);
// Yfa1 and Yfa2.
void FormFactors(GearData& g, CalcVariant program);
// Ysa1 and Ysa2.
void StressCorrectionFactors(GearData& g, CalcVariant program);
// Ynt1 and Ynt2 from NL1 and NL2; left as they are for an unknown steel type.
void BendingLifeFactors(GearData& g);
// Relative surface factor Yrrelt (defined for Rtm below 40 µm).
double RelativeSurfaceFactor(const GearData& g);
// Size factor Yx.
double SizeFactor(const GearData& g);
// Ysrelt1 and Ysrelt2 from Ysa1 and Ysa2.
void NotchSensitivityFactors(GearData& g);

}  // namespace gear
