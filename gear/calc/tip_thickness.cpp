// The thickness of a tooth at its tip circle.
#include "gear/calc/tip_thickness.h"

#include <cmath>

#include "gear/calc/gear_math.h"

namespace gear {

double TipThickness(const GearData& g, double z, double x, double ra) {
  // In the transverse plane the tooth is as thick on its reference circle (radius r) as
  // st = mt (pi / 2 + 2 x tan alphan); each flank is an involute, whose polar angle grows by
  // inv(angle) from the base circle up, so the tooth's angular half-thickness at radius R is
  // st / (2 r) + inv(alphat) - inv(alphaR), with cos(alphaR) = rb / R. At the tip this gives
  // sat = 2 ra (st / (2 r) + inv(alphat) - inv(alphaat)). The helix there is steeper than on
  // the reference circle, tan(betaa) = tan(beta) ra / r, and san = sat cos(betaa).
  const double alphan = Radians(g.alpha);
  const double beta = Radians(g.beta);
  const double alphat = std::atan(Tan(alphan) / std::cos(beta));
  const double mt = g.mno / std::cos(beta);
  const double r = z * mt / 2;
  const double rb = r * std::cos(alphat);
  const double st = mt * (kHalfPi + 2 * x * Tan(alphan));
  const double alphaat = std::acos(rb / ra);
  const double sat = 2 * ra * (st / (2 * r) + Inv(alphat) - Inv(alphaat));
  const double betaa = std::atan(Tan(beta) * ra / r);
  return sat * std::cos(betaa);
}

double SmallestTipThickness(double mno, char typeacier) {
  const bool hardenedSurface = typeacier == '2' || typeacier == '3';
  return (hardenedSurface ? 0.25 : 0.2) * mno;
}

}  // namespace gear
