// The factors of the tooth-root stress (ISO 6336-3) beside the form and stress correction
// factors: load sharing in the form factor, helix angle, rim and deep tooth factors, and
// the root stress itself.
#pragma once

#include <optional>

namespace gear::iso6336 {

// The 2019 edition's load sharing factor f_eps of the form factor (1 in the 2006 edition),
// for a pair of helix angle beta (degrees; 0 is spur).
double LoadSharingFactor(double epsalphan, double epsbeta, double beta, int edition);

// Ybeta, beta in degrees; the overlap ratio counts up to 1 and the helix up to 30 degrees.
double HelixAngleFactorY(double epsbeta, double beta, int edition);

// YB of a rim sR thick under a tooth ht deep (mm): 1 for a solid gear (sR 0) or a rim of at
// least 1.2 tooth depths, more for a thinner one down to half a tooth depth; nothing below,
// where the rim, not the tooth, fails.
std::optional<double> RimThicknessFactor(double sR, double ht);

// YDT: 1 but for the high-precision (grade 4 or better) deep teeth of a virtual contact ratio
// above 2.05.
double DeepToothFactor(double epsalphan, int Q, int edition);

// sigmaF0 = Ft / (bF mn) YF YS Ybeta YB YDT, MPa.
double NominalRootStress(double Ft, double bF, double mn, double YFYSYbetaYBYDT);

}  // namespace gear::iso6336
