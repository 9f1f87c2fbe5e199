// Theoretical interference at both ends of the path of contact.
#include "gear/calc/interference.h"

#include <cmath>

namespace gear {

namespace {

// Distance from a gear's tangency point to where its tip circle cuts the line of action,
// in units of half a module, with the tip one addendum (1 + x) above the working pitch
// circle; divided by sin w it compares with the teeth counts directly.
double TipReach(double Z, double x, double alphawt) {
  const double s = std::sin(alphawt);
  const double h = 1 + x;
  return std::sqrt(Z * Z * s * s + 4 * Z * h + 4 * h * h) / s;
}

}  // namespace

double ApproachInterferenceValue(const GearData& g) {
  return TipReach(g.Z2, g.x2, g.alphawt) - g.Z2;
}

double RecessInterferenceValue(const GearData& g) { return TipReach(g.Z1, g.x1, g.alphawt) - g.Z1; }

bool InterferesInApproach(const GearData& g) { return !(ApproachInterferenceValue(g) < g.Z1); }

bool InterferesInRecess(const GearData& g) { return !(RecessInterferenceValue(g) < g.Z2); }

}  // namespace gear
