// Theoretical interference at both ends of the path of contact.
#include "gear/calc/interference.h"

#include <cmath>

namespace gear {

namespace {

// Distance from a gear's tangency point to where its tip circle cuts the line of action, in
// units of the tangency distance per tooth (rb tan alphawt / Z = mt cos alphat tan alphawt / 2,
// the same for both gears), so that it compares with the teeth counts directly: the tip of
// one gear passes the other's tangency point when it reaches Z1 + Z2.
double TipReach(const GearData& g, double ra, double rb) {
  const double perTooth = g.mt * std::cos(g.alphat) * std::tan(g.alphawt) / 2;
  return std::sqrt(ra * ra - rb * rb) / perTooth;
}

}  // namespace

double ApproachInterferenceValue(const GearData& g) { return TipReach(g, g.ra2, g.rb2) - g.Z2; }

double RecessInterferenceValue(const GearData& g) { return TipReach(g, g.ra1, g.rb1) - g.Z1; }

bool InterferesInApproach(const GearData& g) { return !(ApproachInterferenceValue(g) < g.Z1); }

bool InterferesInRecess(const GearData& g) { return !(RecessInterferenceValue(g) < g.Z2); }

}  // namespace gear
