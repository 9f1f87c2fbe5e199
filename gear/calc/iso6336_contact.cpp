// Factors of the contact stress for the method B rating.
#include "gear/calc/iso6336_contact.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gear::iso6336 {

double ZoneFactor(double alphat, double alphawt, double betab) {
  const double cosAlphat = std::cos(alphat);
  return std::sqrt(2 * std::cos(betab) * std::cos(alphawt) /
                   (cosAlphat * cosAlphat * std::sin(alphawt)));
}

double ElasticityFactor(double E, double nu) {
  // The 2 adds up the equal terms of the two gears; E = 206000 and nu = 0.3 give about 189.8.
  return std::sqrt(1 / (std::numbers::pi * 2 * (1 - nu * nu) / E));
}

double ContactRatioFactor(double epsalpha, double epsbeta, double beta) {
  if (beta == 0) return std::sqrt((4 - epsalpha) / 3);
  // Blends the spur value into the full-overlap one under the root, so it agrees with the line
  // above at epsbeta = 0 and the line below at 1.
  if (epsbeta < 1) return std::sqrt((4 - epsalpha) / 3 * (1 - epsbeta) + epsbeta / epsalpha);
  return std::sqrt(1 / epsalpha);
}

double HelixAngleFactor(double beta) {
  return 1 / std::sqrt(std::cos(beta * std::numbers::pi / 180));
}

SingleContactRatios SingleContact(const PerGear& da, const PerGear& db, const PerGear& z,
                                  double alphawt, double epsalpha) {
  const double twoPi = 2 * std::numbers::pi;
  // The square root is the tangent of the pressure angle at the tip circle, so da has to be at
  // least db.
  const double A1 = std::sqrt(da[0] / db[0] * (da[0] / db[0]) - 1);
  const double A2 = std::sqrt(da[1] / db[1] * (da[1] / db[1]) - 1);
  const double t = std::tan(alphawt);
  // In these tangents one base pitch is 2 pi / z. The first factor steps one pitch back from the
  // pinion's tip, the second epsalpha - 1 pitches back from the wheel's, and both land on the same
  // contact point. Each factor has to be positive for M1 to be a finite number.
  const double M1 = t / std::sqrt((A1 - twoPi / z[0]) * (A2 - (epsalpha - 1) * twoPi / z[1]));
  const double M2 = z[1] / z[0] > 1.5
                        ? 1
                        : t / std::sqrt((A2 - twoPi / z[1]) * (A1 - (epsalpha - 1) * twoPi / z[0]));
  return {M1, M2};
}

double SingleContactFactor(double M, double epsbeta, double beta, double fZCa) {
  const double spur = std::max(M, 1.0);
  if (beta == 0) return spur;
  const double helical = std::sqrt(fZCa);
  if (epsbeta >= 1) return helical;
  // With M = 1.1, fZCa = 1 and epsbeta = 0.4 this gives 1.1 - 0.4 * 0.1 = 1.06.
  return spur - epsbeta * (spur - helical);
}

double NominalContactStress(double ZHZEZepsZbeta, double Ft, double d1, double b, double u) {
  return ZHZEZepsZbeta * std::sqrt(Ft / (d1 * b) * (u + 1) / u);
}

}  // namespace gear::iso6336
