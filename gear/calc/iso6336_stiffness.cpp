// Mesh stiffness and gear masses of the method B rating.
#include "gear/calc/iso6336_stiffness.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace gear::iso6336 {
namespace {

// The terms of q' (mm µm/N): constant, 1/zn1, 1/zn2, x1, x1/zn1, x2, x2/zn2, x1², x2².
constexpr double kFlexibility[] = {0.04723,  0.15551,  0.25791, -0.00635, -0.11654,
                                   -0.00193, -0.24188, 0.00529, 0.00182};
constexpr double kCM = 0.8;
constexpr double kSteelDensity = 7.83e-6;  // kg/mm^3

}  // namespace

double TheoreticalSingleStiffness(double zn1, double zn2, double x1, double x2) {
  // Must keep the order of kFlexibility, since the loop pairs the two by index.
  const double terms[] = {1, 1 / zn1, 1 / zn2, x1, x1 / zn1, x2, x2 / zn2, x1 * x1, x2 * x2};
  double q = 0;
  for (std::size_t i = 0; i < std::size(terms); ++i) q += kFlexibility[i] * terms[i];
  return 1 / q;
}

double BlankFactor(double bsb, double sRmn) {
  if (bsb <= 0) return 1;
  // A web of 0.2 with a rim of 1 gives 1 + ln 0.2 / (5 e^0.2) = 0.74; with a rim of 10 it gives
  // 0.96.
  const double web = std::clamp(bsb, 0.2, 1.2), rim = std::clamp(sRmn, 1.0, 10.0);
  return 1 + std::log(web) / (5 * std::exp(rim / 5));
}

double BasicRackFactor(double hfP, double alphan) {
  // alphan is in degrees here, not in radians as in the root calculation; hfP 1.25 at 20° gives
  // 0.975.
  return (1 + 0.5 * (1.2 - hfP)) * (1 - 0.02 * (20 - alphan));
}

double SingleStiffness(double cthprime, double CR, double CB, double beta) {
  return cthprime * kCM * CR * CB * std::cos(beta * std::numbers::pi / 180);
}

double LoadedSingleStiffness(double cprime, double w) {
  // The two branches meet at w = 100, so the stiffness has no jump there; 50 N/mm gives 0.84 of
  // cprime.
  return w < 100 ? cprime * std::pow(w / 100, 0.25) : cprime;
}

double MeshStiffness(double cprime, double epsalpha) { return cprime * (0.75 * epsalpha + 0.25); }

double MassOnLineOfAction(double da, double df, double db, double di) {
  const double dm = (da + df) / 2;
  const double bore = di / dm;
  // The fourth power makes a small bore count little: half of dm takes off 1/16. The bore must
  // stay below dm for the mass to be positive.
  return std::numbers::pi / 8 * kSteelDensity * std::pow(dm, 4) * (1 - std::pow(bore, 4)) /
         (db * db);
}

}  // namespace gear::iso6336
