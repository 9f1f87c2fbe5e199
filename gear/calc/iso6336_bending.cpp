// The factors of the tooth-root stress beside the form and stress correction factors.
#include "gear/calc/iso6336_bending.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gear::iso6336 {

double LoadSharingFactor(double epsalphan, double epsbeta, double beta, int edition) {
  if (edition == 2006) return 1;
  if (beta == 0) return epsalphan < 2 ? 1 : 0.7;
  // Meets the partial-overlap formulas below at epsbeta = 1, where both reduce to the same root.
  if (epsbeta >= 1) return 1 / std::sqrt(epsalphan);
  // For epsalphan 1.6 and epsbeta 0.5 this is sqrt(1 - 0.5 + 0.3125), about 0.90.
  if (epsalphan < 2) return std::sqrt(1 - epsbeta + epsbeta / epsalphan);
  return std::sqrt((1 - epsbeta) / 2 + epsbeta / epsalphan);
}

double HelixAngleFactorY(double epsbeta, double beta, int edition) {
  const double e = std::min(epsbeta, 1.0), b = std::min(beta, 30.0);
  const double Y = 1 - e * b / 120;
  if (edition == 2006) return std::max(Y, std::max(1 - 0.25 * e, 0.75));
  const double c = std::cos(b * std::numbers::pi / 180);
  // At full overlap and 30 degrees, 0.75 is divided by 0.65, giving about 1.15.
  return Y / (c * c * c);
}

std::optional<double> RimThicknessFactor(double sR, double ht) {
  // The solid gear has to be taken out first, as its sR of 0 would otherwise be refused as too
  // thin a rim.
  if (sR == 0 || sR >= 1.2 * ht) return 1;
  if (sR < 0.5 * ht) return std::nullopt;
  // Starts from about 1 at sR = 1.2 ht and reaches about 2.4 at 0.5 ht.
  return 1.6 * std::log(2.242 * ht / sR);
}

double DeepToothFactor(double epsalphan, int Q, int edition) {
  if (epsalphan <= 2.05 || Q > 4) return 1;
  if (epsalphan <= 2.5) return 2.366 - 0.666 * epsalphan;
  return edition == 2006 ? 0.9 : 0.7;
}

double NominalRootStress(double Ft, double bF, double mn, double YFYSYbetaYBYDT) {
  return Ft / (bF * mn) * YFYSYbetaYBYDT;
}

}  // namespace gear::iso6336
