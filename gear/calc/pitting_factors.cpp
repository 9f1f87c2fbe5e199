// Operating quantities and the factors of the contact pressure (pitting) rating.
#include "gear/calc/pitting_factors.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "gear/calc/gear_math.h"
#include "gear/calc/steel_rules.h"

namespace gear {
namespace {

// Life curves for pitting, one per steel type. The middle stretch of through-hardened steel
// is (1e9 / NL)^e with e chosen so that it joins its neighbours: at 1e7 cycles it equals
// (3e8 / 1e7)^0.0756, i.e. 100^e = 30^0.0756, and at 1e9 it is 1.
const double kThroughHardenedMiddle = 0.0756 * std::log(30.0) / std::log(100.0);
const LifeStretch kThroughHardened[] = {
    {6e5, true, 1.6, 0}, {1e7, true, 3e8, 0.0756}, {1e9, false, 1e9, kThroughHardenedMiddle}};
constexpr LifeStretch kCaseHardened[] = {{1e5, true, 1.6, 0}, {5e7, false, 5e7, 0.0756}};
constexpr LifeStretch kNitrided[] = {{1e5, true, 1.1, 0}, {2e6, false, 2e6, 0.0318}};
const std::span<const LifeStretch> kPittingLife[] = {kThroughHardened, kCaseHardened, kNitrided};

double LubricantFactor(double sigHlim, double visc50, double visc40) {
  const double czl = 0.83 + 0.08 * (sigHlim - 85) / 35;
  double term;
  if (visc50 != 0) {
    term = 1.2 + 80 / visc50;
  } else if (visc40 != 0) {
    term = 1.2 + 134 / visc40;
  } else {
    return 1;
  }
  return czl + 4 * (1 - czl) / (term * term);
}

double VelocityFactor(double sigHlim, double vt) {
  const double czv = 0.85 + 0.08 * (sigHlim - 85) / 35;
  return czv + 2 * (1 - czv) / std::sqrt(0.8 + 32 / vt);
}

double RoughnessFactor(double sigHlim, double Rtm) {
  if (Rtm == 0) return 1;
  const double czr = 0.12 + (100 - sigHlim) / 500;
  return Power(3 / Rtm, czr);
}

}  // namespace

void OperatingQuantities(GearData& g) {
  g.NL1 = 60 * g.N1 * g.H;
  g.N2 = g.N1 / g.u;
  g.NL2 = 60 * g.N2 * g.H;
  g.vt1 = g.omega1 * g.dw1 / 2000;
  g.omega2 = g.N2 * kPi / 30;
  g.vt2 = g.omega2 * g.dw2 / 2000;
  const double tanAlpha = Tan(Radians(g.alpha));
  g.s1 = (kHalfPi + 2 * g.x1 * tanAlpha) * g.mno;
  g.s2 = (kHalfPi + 2 * g.x2 * tanAlpha) * g.mno;
}

double ZoneFactor(const GearData& g) {
  const double betab = std::atan(Tan(Radians(g.beta)) * std::cos(g.alphat));
  // 0.94 stands fixed where the full formula has the cosine of the transverse angle.
  return std::sqrt(2 * std::cos(betab) * std::cos(g.alphawt) / std::sin(g.alphawt)) / 0.94;
}

double ContactRatioFactor(const GearData& g) {
  const double ea = g.epsalpha;
  const double eb = g.epsbeta;
  if (g.beta == 0) return std::sqrt((4 - ea) / 3);
  if (eb < 1) return std::sqrt((4 - ea) * (1 - eb) / 3 + eb / ea);
  return std::sqrt(1 / ea);
}

double HelixAngleFactor(const GearData& g) { return std::sqrt(std::cos(g.betaw)); }

void LifeFactors(GearData& g) {
  const int row = SteelRow(g.typeacier);
  if (row < 0) return;
  g.Zn1 = LifeFactor(kPittingLife[row], g.NL1);
  g.Zn2 = LifeFactor(kPittingLife[row], g.NL2);
}

void ClampLimits(GearData& g) {
  g.sigHlim1 = std::clamp(g.sigHlim1, 85.0, 120.0);
  g.sigHlim2 = std::clamp(g.sigHlim2, 85.0, 120.0);
}

void LubricantFactors(GearData& g) {
  ClampLimits(g);
  g.Zl1 = LubricantFactor(g.sigHlim1, g.visc50, g.visc40);
  g.Zl2 = LubricantFactor(g.sigHlim2, g.visc50, g.visc40);
}

void VelocityFactors(GearData& g) {
  ClampLimits(g);
  g.Zv1 = VelocityFactor(g.sigHlim1, g.vt1);
  g.Zv2 = VelocityFactor(g.sigHlim2, g.vt2);
}

void RoughnessFactors(GearData& g) {
  ClampLimits(g);
  g.Zr1 = RoughnessFactor(g.sigHlim1, g.Rtm);
  g.Zr2 = RoughnessFactor(g.sigHlim2, g.Rtm);
}

double WorkHardeningFactor(const GearData& g) {
  if (g.HBroue > 400) return 1;
  return 1.2 - (g.HBroue - 130) / 1700;
}

}  // namespace gear
