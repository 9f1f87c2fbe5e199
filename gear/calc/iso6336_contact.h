// Factors of the contact stress (ISO 6336-2): zone, elasticity, contact ratio, helix angle
// and single pair tooth contact factors, and the nominal contact stress.
#pragma once

#include "gear/calc/iso6336_result.h"

namespace gear::iso6336 {

// Angles in radians.
double ZoneFactor(double alphat, double alphawt, double betab);

// sqrt(MPa), both gears of one material of modulus E (MPa) and Poisson ratio nu.
double ElasticityFactor(double E, double nu);

// Zeps of a pair of helix angle beta (degrees; 0 is spur).
double ContactRatioFactor(double epsalpha, double epsbeta, double beta);

// Zbeta = 1 / sqrt(cos beta), beta in degrees.
double HelixAngleFactor(double beta);

// The ratios M1 (pinion) and M2 (wheel) of the single contact points' radii of curvature to
// the pitch point's; M2 is 1 for a ratio u above 1.5, where the wheel's inner point does not
// govern.
struct SingleContactRatios {
  double M1, M2;
};
SingleContactRatios SingleContact(const PerGear& da, const PerGear& db, const PerGear& z,
                                  double alphawt, double epsalpha);

// ZB (from M1) or ZD (from M2): at least 1 for spur gears; for helical gears the value goes
// from max(M, 1) to sqrt(fZCa) as the overlap ratio goes from 0 to 1 (fZCa is 1 in the 2006
// edition).
double SingleContactFactor(double M, double epsbeta, double beta, double fZCa);

// sigmaH0 = ZH ZE Zeps Zbeta sqrt(Ft / (d1 b) (u + 1) / u), MPa.
double NominalContactStress(double ZHZEZepsZbeta, double Ft, double d1, double b, double u);

}  // namespace gear::iso6336
