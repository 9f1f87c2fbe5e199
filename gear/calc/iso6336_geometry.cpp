// The geometry of the pair that the method B rating reads.
#include "gear/calc/iso6336_geometry.h"

namespace gear::iso6336 {

double InvoluteInverse(double target) {
  // Written as a negation so that a target that is not a number is turned away too.
  if (!(target > 0)) return kNaN;
  // For small angles tan(a) - a is close to a cubed / 3, which gives the start: 0.0149, the
  // involute of 20 degrees, starts at 0.355 against 0.349.
  double alpha = std::cbrt(3 * target);
  for (int step = 0; step < 50; ++step) {
    const double t = std::tan(alpha);
    // The derivative of tan(a) - a is tan(a) squared.
    const double next = alpha - (Involute(alpha) - target) / (t * t);
    if (std::abs(next - alpha) < 1e-15) return next;
    alpha = next;
  }
  return alpha;
}

void PairGeometry(const Case& c, Result& r) {
  const double alphan = Rad(c.alphan), beta = Rad(c.beta);
  r.alphat = std::atan(std::tan(alphan) / std::cos(beta));
  r.betab = std::atan(std::tan(beta) * std::cos(r.alphat));
  for (int i = 0; i < 2; ++i) {
    r.d[i] = c.z[i] * c.mn / std::cos(beta);
    r.db[i] = r.d[i] * std::cos(r.alphat);
    r.da[i] = r.d[i] + 2 * c.mn * (c.haP + c.x[i]) + 2 * c.kmn;
    r.df[i] = r.d[i] - 2 * c.mn * (c.hfP - c.x[i]);
    // The shift cancels out, leaving mn (haP + hfP) + kmn: module 4 with the default rack gives 9
    // mm.
    r.h[i] = (r.da[i] - r.df[i]) / 2;
  }
  // A zero shift sum gives alphawt = alphat and aw the half sum of the reference diameters. A sum
  // so negative that the target is not positive gives NaN, which passes on to aw, epsalpha and
  // epsalphan.
  r.alphawt = InvoluteInverse(Involute(r.alphat) +
                              2 * std::tan(alphan) * (c.x[0] + c.x[1]) / (c.z[0] + c.z[1]));
  r.aw = (r.d[0] + r.d[1]) / 2 * std::cos(r.alphat) / std::cos(r.alphawt);
  r.u = c.z[1] / c.z[0];
  const double pbt = std::numbers::pi * c.mn * std::cos(r.alphat) / std::cos(beta);
  const auto approach = [&](int i) { return std::sqrt(r.da[i] * r.da[i] - r.db[i] * r.db[i]) / 2; };
  r.epsalpha = (approach(0) + approach(1) - r.aw * std::sin(r.alphawt)) / pbt;
  const double cosBetab = std::cos(r.betab);
  for (int i = 0; i < 2; ++i) r.zn[i] = c.z[i] / (cosBetab * cosBetab * std::cos(beta));
  r.epsalphan = r.epsalpha / (cosBetab * cosBetab);
}

double OverlapRatio(double b, double beta, double mn) {
  // b = 40, beta = 30 and mn = 4 give 20 / 12.57, about 1.59; a spur pair gives 0.
  return b * std::sin(Rad(beta)) / (std::numbers::pi * mn);
}

}  // namespace gear::iso6336
