// Life curves and the factors of the permissible stresses of the method B rating.
#include "gear/calc/iso6336_life.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace gear::iso6336 {
namespace {

// A point of a curve: a number of cycles (or a proof stress) and the value there.
struct CurvePoint {
  double at, value;
};

// Below the first point the static value holds, beyond the last one its value.
constexpr CurvePoint kThroughLimitedPitting[] = {{6e5, 1.6}, {1e7, 1.3}, {1e9, 1.0}, {1e10, 0.85}};
constexpr CurvePoint kSurfacePitting[] = {{1e5, 1.6}, {5e7, 1.0}, {1e10, 0.85}};
constexpr CurvePoint kNitridedPitting[] = {{1e5, 1.3}, {2e6, 1.0}, {1e10, 0.85}};
constexpr CurvePoint kThroughBending[] = {{1e4, 2.5}, {3e6, 1.0}, {1e10, 0.85}};
constexpr CurvePoint kCaseBending[] = {{1e3, 2.5}, {3e6, 1.0}, {1e10, 0.85}};
constexpr CurvePoint kNitridedBending[] = {{1e3, 1.6}, {3e6, 1.0}, {1e10, 0.85}};

// Fraction of the way from N0 to N1 on a logarithmic scale of cycles: 0 at N0 and 1 at N1. It
// needs N0 and N1 positive and different.
double LogLogExponent(double N0, double N1, double NL) {
  return std::log(NL / N0) / std::log(N1 / N0);
}

// Straight line in log-log axes. Between {1e7, 1.3} and {1e9, 1.0}, NL = 1e8 has the exponent 0.5,
// so the result is 1.3 * (1 / 1.3)^0.5, about 1.14.
double LogLog(double f0, double f1, double N0, double N1, double NL) {
  return f0 * std::pow(f1 / f0, LogLogExponent(N0, N1, NL));
}

// The points must stand in ascending order of cycles, since the first one at or beyond NL closes
// the segment. A NL that is not a number fails every comparison and gets the last value.
double OnCurve(std::span<const CurvePoint> curve, double NL) {
  // Returning here also keeps a NL of 0 away from the logarithm.
  if (NL <= curve.front().at) return curve.front().value;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    if (NL <= curve[i].at)
      return LogLog(curve[i - 1].value, curve[i].value, curve[i - 1].at, curve[i].at, NL);
  }
  return curve.back().value;
}

// Limited pitting changes the curve of through-hardened steel alone. The spans point at constants
// of static storage, so they stay valid after the return.
std::span<const CurvePoint> PittingCurve(Steel steel, bool limitedPitting) {
  if (steel == Steel::Nitrided) return kNitridedPitting;
  if (steel == Steel::ThroughHardened && limitedPitting) return kThroughLimitedPitting;
  return kSurfacePitting;
}

std::span<const CurvePoint> BendingCurve(Steel steel) {
  switch (steel) {
    case Steel::ThroughHardened:
      return kThroughBending;
    case Steel::Nitrided:
      return kNitridedBending;
    case Steel::CaseHardened:
      break;
  }
  return kCaseBending;
}

// CZL of the lubricant factor from sigmaHlim (MPa); CZV is 0.02 more.
double LubricantConstant(double sigHlim) {
  // The middle line meets both constants: 850 / 4375 + 0.6357 is about 0.83 and 1200 / 4375 +
  // 0.6357 about 0.91.
  if (sigHlim < 850) return 0.83;
  if (sigHlim <= 1200) return sigHlim / 4375 + 0.6357;
  return 0.91;
}

double RoughnessExponent(double sigHlim) {
  if (sigHlim < 850) return 0.15;
  if (sigHlim <= 1200) return 0.32 - 0.0002 * sigHlim;
  return 0.08;
}

// Slip-layer thickness rho' (mm) of through-hardened steel by its proof stress.
constexpr CurvePoint kSlipLayer[] = {{500, 0.0281}, {600, 0.0194}, {800, 0.0064}, {1000, 0.0014}};

double SlipLayer(Steel steel, double sig02) {
  if (steel == Steel::CaseHardened) return 0.0030;
  if (steel == Steel::Nitrided) return 0.1005;
  // Proof stresses outside the table take its end values, so nothing is extrapolated. Inside it
  // the law is linear: 700 MPa lies halfway from 600 to 800 and gives 0.0129.
  const double s = std::clamp(sig02, 500.0, 1000.0);
  for (std::size_t i = 1; i < std::size(kSlipLayer); ++i) {
    const CurvePoint& lo = kSlipLayer[i - 1];
    const CurvePoint& hi = kSlipLayer[i];
    if (s <= hi.at) return lo.value + (hi.value - lo.value) * (s - lo.at) / (hi.at - lo.at);
  }
  return kSlipLayer[std::size(kSlipLayer) - 1].value;
}

}  // namespace

double PittingLifeFactor(Steel steel, bool limitedPitting, double NL) {
  return OnCurve(PittingCurve(steel, limitedPitting), NL);
}

double BendingLifeFactor(Steel steel, double NL) { return OnCurve(BendingCurve(steel), NL); }

LifeKnees PittingKnees(Steel steel, bool limitedPitting) {
  const std::span<const CurvePoint> curve = PittingCurve(steel, limitedPitting);
  // The knee is the last point but one, for instance 1e9 with limited pitting. Beyond it the life
  // factor still falls towards 0.85 at 1e10, while the factors that use AtLife stay at their
  // endurance values.
  return {curve.front().at, curve[curve.size() - 2].at};
}

// 3e6 is the second point of all three bending curves and must change with them.
LifeKnees BendingKnees(Steel steel) { return {BendingCurve(steel).front().at, 3e6}; }

double AtLife(double staticValue, double enduranceValue, LifeKnees knees, double NL) {
  return AtLife(staticValue, enduranceValue, LifePointOf(knees, NL));
}

LifePoint LifePointOf(LifeKnees knees, double NL) {
  // As AtLife's branches read it, a NL that is not a number included.
  const bool between = !(NL <= knees.Nst) && !(NL >= knees.Nref);
  // The exponent 0 outside the knees is a filler: AtLife returns before it would read it.
  return {knees, NL, between ? LogLogExponent(knees.Nst, knees.Nref, NL) : 0};
}

double AtLife(double staticValue, double enduranceValue, const LifePoint& at) {
  if (at.NL <= at.knees.Nst) return staticValue;
  if (at.NL >= at.knees.Nref) return enduranceValue;
  // pow(1, y) is 1 for every y: a factor whose two values are the same finite non-zero
  // number is that number all along.
  if (enduranceValue == staticValue && std::isfinite(staticValue) && staticValue != 0)
    return staticValue;
  return staticValue * std::pow(enduranceValue / staticValue, at.exponent);
}

// nu40 takes precedence, and nu50 counts only when nu40 is not positive. With sigHlim = 1500 and
// nu40 = 220, czl is 0.91, term about 1.81 and the result about 1.02.
double LubricantFactor(double sigHlim, double nu40, double nu50) {
  const double czl = LubricantConstant(sigHlim);
  double term;
  if (nu40 > 0) {
    term = 1.2 + 134 / std::min(nu40, 500.0);
  } else if (nu50 > 0) {
    term = 1.2 + 80 / nu50;
  } else {
    return 1;
  }
  return czl + 4 * (1 - czl) / (term * term);
}

double VelocityFactor(double sigHlim, double v) {
  const double czv = LubricantConstant(sigHlim) + 0.02;
  // At v = 10 the root is 2 and the factor exactly 1, whatever the steel; slower gears get less.
  return czv + 2 * (1 - czv) / std::sqrt(0.8 + 32 / v);
}

double RoughnessFactor(double sigHlim, double RzH, double rhored) {
  // Without this return a roughness of 0 would divide by zero below.
  if (RzH == 0) return 1;
  const double Rz10 = RzH * std::cbrt(10 / rhored);
  return std::pow(3 / Rz10, RoughnessExponent(sigHlim));
}

double NotchSensitivityFactor(Steel steel, double qs, double sig02) {
  const double rho = SlipLayer(steel, sig02);
  // qs = 2.5 makes chi equal to chiT, so the factor is 1 there.
  const double chi = (1 + 2 * qs) / 5, chiT = 1.2;
  return (1 + std::sqrt(rho * chi)) / (1 + std::sqrt(rho * chiT));
}

// All three formulas give 1 at YS = 2; sig02 matters to through-hardened steel alone.
double StaticNotchSensitivityFactor(Steel steel, double YS, double sig02) {
  switch (steel) {
    case Steel::CaseHardened:
      return 0.44 * YS + 0.12;
    case Steel::Nitrided:
      return 0.20 * YS + 0.60;
    case Steel::ThroughHardened:
      break;
  }
  const double k = 0.82 * std::pow(300 / sig02, 0.25);
  return (1 + k * (YS - 1)) / (1 + k);
}

double RelativeSurfaceFactor(Steel steel, double RzF) {
  if (RzF == 0) return 1;
  if (steel == Steel::Nitrided) return RzF < 1 ? 1.025 : 4.299 - 3.259 * std::pow(RzF + 1, 0.005);
  return RzF < 1 ? 1.120 : 1.674 - 0.529 * std::pow(RzF + 1, 0.1);
}

// The lines join their constants: both give 1 at mn = 5, then 0.85 at 30 for through-hardened
// steel and 0.80 at 25 for the others.
double SizeFactor(Steel steel, double mn) {
  if (mn <= 5) return 1;
  if (steel == Steel::ThroughHardened) return mn < 30 ? 1.03 - 0.006 * mn : 0.85;
  return mn < 25 ? 1.05 - 0.01 * mn : 0.80;
}

}  // namespace gear::iso6336
