// The smallest profile shift with which the generating rack cuts a gear without undercut.
#include "gear/calc/undercut_limit.h"

#include <cmath>

#include "gear/calc/gear_math.h"
#include "gear/calc/generating_rack.h"

namespace gear {

double UndercutLimitShift(const GearData& g, double z) {
  // Seen in the transverse plane the tool rolls its pitch line on the gear's reference circle,
  // r = z mno / (2 cos beta), with its datum line x mno further out. The contact of a straight
  // flank runs along the line of action, inclined at alphat, and ends where that line touches
  // the base circle, r sin^2(alphat) below the pitch line. Depths are the same in the normal
  // and the transverse section, so the flank's straight part, reaching formDepth below the
  // datum line, stays above that point when formDepth - x mno <= r sin^2(alphat):
  //   x >= formDepth / mno - z sin^2(alphat) / (2 cos beta).
  // With the tool's 1.25 modules and 0.38 rounding at 20 degrees formDepth is 1.0 module.
  const double beta = Radians(g.beta);
  const double alphat = std::atan(Tan(Radians(g.alpha)) / std::cos(beta));
  const double sine = std::sin(alphat);
  const GeneratingRack rack = RackOf(g.mno, g.alpha);
  return rack.formDepth / g.mno - z * sine * sine / (2 * std::cos(beta));
}

}  // namespace gear
