// Admissible forces, torques and powers of the pair for pressure and for rupture.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// Forces in N, torques in N·m and powers in kW, from material values in daN/mm².
// Kprod, then FadmH1/2, CadmH1/2, PadmH1/2 and PadmH, the smaller power.
void AdmissiblePressureValues(GearData& g);
// FadmF1/2, CadmF1/2, PadmF1/2 and PadmF, using the Kprod of the pressure step.
void AdmissibleRuptureValues(GearData& g);

// The admissible pressure values of one gear in two parts, by what their factors read: the
// gear's material (kHlim and its life, lubricant, roughness and velocity factors) and the
// pair (work hardening, zone, contact ratio and helix factors, the face width, the load
// factors and the speed). AdmissiblePressureValues works each gear's values out of them, and
// a search over many designs keeps each part while its inputs stay and gets the same values.
struct PressureMaterialPart {
  double kHlim;
  double Z;  // Zn·Zl·Zr·Zv
};
struct PressurePairPart {
  double Zw;
  double Zden;  // Zh·Zpsi·Zbeta
  double load;  // b·dw1·u / ((1 + u)·Kprod)
  double dw1, omega1;
};
struct AdmissibleValue {
  double F, C, P;  // N, N·m, kW
};

PressureMaterialPart PinionPressurePart(const GearData& g);
PressureMaterialPart WheelPressurePart(const GearData& g);
// Kprod is worked out from Ka, Kv, Kr, Khb and Kha, as AdmissiblePressureValues stores it.
PressurePairPart PressurePair(const GearData& g);

// Torque and power that a tangential force F (N) on the pinion's working pitch circle gives.
// The wheel's values are referred to the pinion shaft as well, so both use dw1 and omega1.
inline AdmissibleValue FromForce(double dw1, double omega1, double F) {
  const double C = F * dw1 / 2000;
  return {F, C, C * omega1 / 1000};
}

// Inline: the exact search works it out for every design it may leave unrated.
inline AdmissibleValue AdmissiblePressure(const PressureMaterialPart& material,
                                          const PressurePairPart& pair) {
  const double r = material.Z * pair.Zw / pair.Zden;
  // The material values are in daN/mm²: the force in daN, times 10 in N.
  return FromForce(pair.dw1, pair.omega1, material.kHlim * (r * r) * pair.load * 10);
}

// PadmH of the pair from PadmH1 and PadmH2.
inline double SmallerPower(double pinion, double wheel) { return pinion < wheel ? pinion : wheel; }

}  // namespace gear
