// Load factors of ISO 6336-1: the running-in allowances, the dynamic factor Kv (method B),
// the face load factors KHbeta (method C) and KFbeta, and the transverse load factors
// KHalpha and KFalpha (method B).
#pragma once

#include <cmath>

#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_result.h"

namespace gear::iso6336 {

// Running-in allowance (µm) of a deviation f (µm), the mean of the two gears' values: for
// through-hardened steel 160 f / sigmaHlim, bounded above 5 m/s; for surface-hardened steel
// 0.075 f, at most 3 µm.
double RunningInAllowance(Steel steel, double f, const PerGear& sigHlim, double v);

// Running-in allowance of the helix misalignment Fbetax (µm) for KHbeta.
double HelixRunningIn(Steel steel, double Fbetax, const PerGear& sigHlim, double v);

// The range of the resonance ratio N against the lower bound NS of the main resonance.
KvRange RangeOf(double N, double NS);

// Lower bound of the main resonance range for a line load w = Ft KA / b (N/mm).
double ResonanceLowerBound(double w);

// What Kv reads besides N and NS: the deviations left after running in, weighted by c'/w,
// the tip relief term and the total contact ratio.
struct DynamicInputs {
  double Bp, Bf, Bk, epsgamma;
};

// Bp = c'(fpb - yp)/w, Bf = c'(ffalpha - yf)/w, Bk = |1 - c' Ca / w|; a deviation smaller
// than its allowance counts as 0.
DynamicInputs DynamicInputsOf(double cprime, double w, double fpb, double yp, double ffalpha,
                              double yf, double Ca, double epsgamma);

// Kv for the resonance ratio N in its range (epsgamma above 1).
double DynamicFactor(const DynamicInputs& in, double N, double NS);

// The least Kv for a total contact ratio, whatever the speed and the deviations: Cv7, that
// of the supercritical range without deviations; every other range gives at least 1 while
// its coefficients are positive, up to a total contact ratio of 11. Beyond it, 0: no floor.
double LeastDynamicFactor(double epsgamma);

// KHbeta by method C for a pinion centred between its bearings: Fm/b = Ft KA Kv / b (N/mm),
// the face width over the pinion's reference diameter, the helix slope deviation fHbeta,
// the mesh stiffness c_gamma_beta and the running-in allowance of the misalignment.
struct FaceLoadInputs {
  double Fmb, bOverd1, fHbeta, cgammabeta;
  bool adjusted;
  Steel steel;
  PerGear sigHlim;
  double v;
};
double FaceLoadFactorC(const FaceLoadInputs& in);

// KFbeta = KHbeta^NF, NF from the smaller ratio of face width to tooth depth (at least 3).
double BendingExponent(const PerGear& b, const PerGear& h);
inline double BendingFaceLoadFactor(double KHbeta, double NF) { return std::pow(KHbeta, NF); }

// KHalpha and KFalpha for the line load FtH/b = Ft KA Kv KHbeta / b (N/mm), a deviation f
// and its running-in allowance yalpha (µm), bounded below by 1 and above by
// epsgamma/(epsalpha Zeps²) and epsgamma/(0.25 epsalpha + 0.75).
struct TransverseLoad {
  double KHalpha, KFalpha;
};
TransverseLoad TransverseLoadFactors(double FtHb, double cgammaalpha, double f, double yalpha,
                                     double epsalpha, double epsgamma, double Zeps);

}  // namespace gear::iso6336
