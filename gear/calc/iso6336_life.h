// Life curves and the factors of the permissible stresses (ISO 6336-2 and -3): life factors,
// lubricant, velocity and roughness factors for pitting; notch sensitivity, surface and
// size factors for bending; each with its static value and its value at a limited life.
#pragma once

#include "gear/calc/iso6336_case.h"

namespace gear::iso6336 {

// ZNT at NL load cycles, interpolated log-log through the points of the steel's curve (the
// through-hardened curve with limited pitting permitted, or without).
double PittingLifeFactor(Steel steel, bool limitedPitting, double NL);
// YNT at NL load cycles.
double BendingLifeFactor(Steel steel, double NL);

// The static and reference numbers of cycles of a life curve: below Nst the static values
// hold, from Nref the endurance values.
struct LifeKnees {
  double Nst, Nref;
};
LifeKnees PittingKnees(Steel steel, bool limitedPitting);
LifeKnees BendingKnees(Steel steel);

// A factor at NL cycles, interpolated log-log from its static value at Nst to its
// endurance value at Nref.
double AtLife(double staticValue, double enduranceValue, LifeKnees knees, double NL);
// The same for several factors at one NL: where NL lies between the knees, and the exponent
// of the log-log law there, found once for them all.
struct LifePoint {
  LifeKnees knees;
  double NL, exponent;
};
LifePoint LifePointOf(LifeKnees knees, double NL);
double AtLife(double staticValue, double enduranceValue, const LifePoint& at);

// ZL of a gear of limit sigHlim (MPa) for the oil's viscosity at 40 °C (held at 500 mm²/s),
// or at 50 °C when only that is given; 1 when neither is.
double LubricantFactor(double sigHlim, double nu40, double nu50);
// ZV at the reference circle's speed v (m/s).
double VelocityFactor(double sigHlim, double v);
// ZR for the mean flank roughness RzH (µm; 0 gives 1) and the relative radius of curvature
// rhored (mm) at the pitch point.
double RoughnessFactor(double sigHlim, double RzH, double rhored);

// YdeltarelT for the notch parameter qs, and its static value for the stress correction
// factor YS; sig02 is the through-hardened steel's proof stress (MPa).
double NotchSensitivityFactor(Steel steel, double qs, double sig02);
double StaticNotchSensitivityFactor(Steel steel, double YS, double sig02);

// YRrelT for the root roughness RzF (µm; 0 gives 1).
double RelativeSurfaceFactor(Steel steel, double RzF);

// YX for the normal module mn (mm).
double SizeFactor(Steel steel, double mn);

}  // namespace gear::iso6336
