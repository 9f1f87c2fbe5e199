// The clearance between the tips and the roots of the running pair.
#include "gear/calc/tip_clearance.h"

#include <algorithm>

#include "gear/calc/generating_rack.h"

namespace gear {
namespace {

double RootRadius(const GearData& g, double d, double x) {
  return RootDiameter(RackOf(g.mno, g.alpha), d, x) / 2;
}

}  // namespace

double PinionTipClearance(const GearData& g) { return g.aw - g.ra1 - RootRadius(g, g.d2, g.x2); }

double WheelTipClearance(const GearData& g) { return g.aw - g.ra2 - RootRadius(g, g.d1, g.x1); }

double TipClearance(const GearData& g) {
  return std::min(PinionTipClearance(g), WheelTipClearance(g));
}

double SmallestTipClearance(double mno) { return 0.1 * mno; }

}  // namespace gear
