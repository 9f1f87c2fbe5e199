// The rack that cuts the teeth, and the root circle it leaves.
#include "gear/calc/generating_rack.h"

#include <algorithm>
#include <cmath>

#include "gear/calc/gear_math.h"

namespace gear {
namespace {

constexpr double kToolAddendum = 1.25;   // in modules: the basic rack's dedendum
constexpr double kToolTipRadius = 0.38;  // in modules

}  // namespace

GeneratingRack RackOf(double mno, double alphaDegrees) {
  GeneratingRack rack;
  rack.module = mno;
  rack.alphan = Radians(alphaDegrees);
  const double s = std::sin(rack.alphan), c = std::cos(rack.alphan), t = Tan(rack.alphan);
  const double halfWidth = kPi * mno / 4;  // half the tool tooth at its datum line
  const double addendum = kToolAddendum * mno;
  const double tipHalfWidth = halfWidth - addendum * t;
  if (tipHalfWidth <= 0) {
    rack.depth = rack.formDepth = rack.roundingV = halfWidth / t;
    return rack;
  }
  // A rounding of radius p touches the tip line and the flank; its centre lies p above the
  // tip and p / cos(alphan) inside the flank, which leaves it tipHalfWidth - p (1 - sin) / cos
  // from the tooth's middle: that may not go below zero.
  rack.tipRadius = std::min(kToolTipRadius * mno, tipHalfWidth * c / (1 - s));
  rack.depth = addendum;
  rack.roundingV = addendum - rack.tipRadius;
  rack.roundingU = halfWidth - rack.roundingV * t - rack.tipRadius / c;
  rack.formDepth = rack.roundingV + rack.tipRadius * s;
  return rack;
}

double RootDiameter(const GeneratingRack& rack, double d, double x) {
  return d - 2 * (rack.depth - x * rack.module);
}

}  // namespace gear
