// Load factors of ISO 6336-1 for the method B rating.
#include "gear/calc/iso6336_load_factors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gear::iso6336 {
namespace {

// The through-hardened allowances are bounded above 5 m/s by these numerators over
// sigmaHlim, by speed band: up to 10 m/s, then above.
struct SpeedBound {
  double upTo10, above10;
};
// Against the unbounded 160 f / sigmaHlim, 12800 amounts to counting f up to 80 µm and 6400 up to
// 40 µm. The helix bounds hold the same two limits for 320 f / sigmaHlim.
constexpr SpeedBound kPitchBound{12800, 6400};
constexpr SpeedBound kHelixBound{25600, 12800};
constexpr double kSurfacePitchFactor = 0.075, kSurfacePitchLimit = 3;
constexpr double kSurfaceHelixFactor = 0.15, kSurfaceHelixLimit = 6;

double Bounded(double y, double sigHlim, double v, const SpeedBound& bound) {
  if (v <= 5) return y;
  return std::min(y, (v <= 10 ? bound.upTo10 : bound.above10) / sigHlim);
}

// Each gear's allowance is bounded by its own limit before the mean is taken: f = 10 with limits
// of 400 and 800 MPa gives 4 and 2, hence 3. Surface-hardened steel reads neither the limits nor
// the speed.
double MeanAllowance(Steel steel, double f, const PerGear& sigHlim, double v, double through,
                     const SpeedBound& bound, double surface, double surfaceLimit) {
  if (steel != Steel::ThroughHardened) return std::min(surface * f, surfaceLimit);
  double sum = 0;
  for (double s : sigHlim) sum += Bounded(through * f / s, s, v, bound);
  return sum / 2;
}

// The coefficients Cv1 to Cv6 of Kv, for a total contact ratio up to 2 and above it.
struct DynamicCoefficients {
  double Cv1, Cv2, Cv3, Cv4, Cv5, Cv6;
};

DynamicCoefficients CoefficientsOf(double eg) {
  if (eg <= 2) return {0.32, 0.34, 0.23, 0.90, 0.47, 0.47};
  return {0.32, 0.57 / (eg - 0.3), 0.096 / (eg - 1.56), (0.57 - 0.05 * eg) / (eg - 1.44),
          0.47, 0.12 / (eg - 1.74)};
}

double Cv7(double eg) {
  if (eg <= 1.5) return 0.75;
  // The sine runs from -1 at 1.5 to 1 at 2.5, so this arc joins 0.75 to 1 without a step.
  if (eg <= 2.5) return 0.125 * std::sin(std::numbers::pi * (eg - 2)) + 0.875;
  return 1;
}

double MainResonance(const DynamicInputs& in, const DynamicCoefficients& k) {
  return 1 + k.Cv1 * in.Bp + k.Cv2 * in.Bf + k.Cv4 * in.Bk;
}

double Supercritical(const DynamicInputs& in, const DynamicCoefficients& k) {
  return k.Cv5 * in.Bp + k.Cv6 * in.Bf + Cv7(in.epsgamma);
}

}  // namespace

double RunningInAllowance(Steel steel, double f, const PerGear& sigHlim, double v) {
  return MeanAllowance(steel, f, sigHlim, v, 160, kPitchBound, kSurfacePitchFactor,
                       kSurfacePitchLimit);
}

double HelixRunningIn(Steel steel, double Fbetax, const PerGear& sigHlim, double v) {
  return MeanAllowance(steel, Fbetax, sigHlim, v, 320, kHelixBound, kSurfaceHelixFactor,
                       kSurfaceHelixLimit);
}

// The order of the tests matters, each one relying on the ranges before it being excluded. N =
// 1.15 still belongs to the main resonance, N = 1.5 already to the supercritical range.
KvRange RangeOf(double N, double NS) {
  if (N <= NS) return KvRange::Subcritical;
  if (N <= 1.15) return KvRange::MainResonance;
  if (N < 1.5) return KvRange::Intermediate;
  return KvRange::Supercritical;
}

// Both branches give 0.85 at w = 100; a lighter load widens the resonance range downwards, w = 25
// giving 0.675.
double ResonanceLowerBound(double w) { return w >= 100 ? 0.85 : 0.5 + 0.35 * std::sqrt(w / 100); }

DynamicInputs DynamicInputsOf(double cprime, double w, double fpb, double yp, double ffalpha,
                              double yf, double Ca, double epsgamma) {
  return {cprime * std::max(fpb - yp, 0.0) / w, cprime * std::max(ffalpha - yf, 0.0) / w,
          std::abs(1 - cprime * Ca / w), epsgamma};
}

double DynamicFactor(const DynamicInputs& in, double N, double NS) {
  const DynamicCoefficients k = CoefficientsOf(in.epsgamma);
  switch (RangeOf(N, NS)) {
    case KvRange::Subcritical:
      return 1 + N * (k.Cv1 * in.Bp + k.Cv2 * in.Bf + k.Cv3 * in.Bk);
    case KvRange::MainResonance:
      return MainResonance(in, k);
    case KvRange::Intermediate:
      // Linear between the two neighbouring ranges, 0.35 being 1.5 - 1.15: N = 1.15 gives the main
      // resonance value and N = 1.5 the supercritical one, so Kv has no jump.
      return Supercritical(in, k) +
             (MainResonance(in, k) - Supercritical(in, k)) * (1.5 - N) / 0.35;
    case KvRange::Supercritical:
      break;
  }
  return Supercritical(in, k);
}

double LeastDynamicFactor(double epsgamma) {
  constexpr double kPositiveCoefficients = 11;  // Cv4 = (0.57 - 0.05 eg) / (eg - 1.44) > 0
  // Written as a negation so that a ratio that is not a number also returns 0, the bound that
  // claims nothing.
  if (!(epsgamma > 1 && epsgamma <= kPositiveCoefficients)) return 0;
  return std::min(1.0, Cv7(epsgamma));
}

double FaceLoadFactorC(const FaceLoadInputs& in) {
  const double fsh = 0.023 * in.Fmb * in.bOverd1 * in.bOverd1;
  const double fma = in.adjusted ? 0.5 * in.fHbeta : in.fHbeta;
  // The misalignment never counts for less than 0.005 Fmb or half the helix deviation, even when
  // the pinion hardly bends.
  const double Fbetax = std::max(1.33 * fsh + fma, std::max(0.005 * in.Fmb, 0.5 * in.fHbeta));
  const double Fbetay = Fbetax - HelixRunningIn(in.steel, Fbetax, in.sigHlim, in.v);
  const double K = 1 + in.cgammabeta * Fbetay / (2 * in.Fmb);
  // With x = cgammabeta * Fbetay / (2 * Fmb), the first form is 1 + x and the second 2 sqrt(x).
  // Both are 2 at x = 1, so the switch is continuous; x = 4 gives 4 instead of 5.
  return K <= 2 ? K : std::sqrt(2 * in.cgammabeta * Fbetay / in.Fmb);
}

double BendingExponent(const PerGear& b, const PerGear& h) {
  // A ratio of 3 gives 9 / 13, about 0.69, the smallest exponent possible. Wider teeth bring it
  // towards 1.
  const double bh = std::max(std::min(b[0] / h[0], b[1] / h[1]), 3.0);
  return bh * bh / (1 + bh + bh * bh);
}

TransverseLoad TransverseLoadFactors(double FtHb, double cgammaalpha, double f, double yalpha,
                                     double epsalpha, double epsgamma, double Zeps) {
  const double T = cgammaalpha * std::max(f - yalpha, 0.0) / FtHb;
  // At epsgamma = 2 both forms reduce to 0.9 + 0.4 T.
  const double K = epsgamma <= 2 ? epsgamma / 2 * (0.9 + 0.4 * T)
                                 : 0.9 + 0.4 * std::sqrt(2 * (epsgamma - 1) / epsgamma) * T;
  // The inner max keeps the upper limit from falling below 1, because std::clamp requires its
  // bounds in order.
  return {std::clamp(K, 1.0, std::max(1.0, epsgamma / (epsalpha * Zeps * Zeps))),
          std::clamp(K, 1.0, std::max(1.0, epsgamma / (0.25 * epsalpha + 0.75)))};
}

}  // namespace gear::iso6336
