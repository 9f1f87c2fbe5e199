// One gear's tooth in the transverse plane as the generating rack cuts it: involute flanks,
// root fillets traced by the tool's rounded tip, and whatever undercut the tool leaves.
#pragma once

#include <vector>

#include "gear/calc/gear_data.h"

namespace gear {

struct ToothProfile {
  double rootRadius = 0, baseRadius = 0, tipRadius = 0;
  // Radii from just above the root circle up to the tip circle, increasing, and the tooth's
  // angular half-thickness at each (radians; 0 where the tool left no material).
  std::vector<double> radius, halfAngle;
  // The lowest radius of the involute the flank keeps.
  double formRadius = 0;
  // The undercut: from undercutBottom up to undercutTop the tool hollowed out the tooth's foot
  // and cut into its involute; both 0 when it did not.
  double undercutBottom = 0, undercutTop = 0;
  // Number of samples from the root up to where the two flanks meet (all when the tooth
  // reaches its tip circle).
  std::size_t solidSamples = 0;
  // An involute stands between the root and the tip on a tooth that holds together.
  bool hasInvolute = false;

  bool Pointed() const { return solidSamples < radius.size(); }
  // Half-thickness at radius R, interpolated; 0 outside the tooth.
  double HalfAngleAt(double R) const;
};

// The tooth of a gear of z teeth, profile shift x and tip radius ra (mm), with the record's
// module and angles, cut by the tool of RackOf.
ToothProfile CutTooth(const GearData& g, double z, double x, double ra);

inline ToothProfile PinionTooth(const GearData& g) { return CutTooth(g, g.Z1, g.x1, g.ra1); }
inline ToothProfile WheelTooth(const GearData& g) { return CutTooth(g, g.Z2, g.x2, g.ra2); }

}  // namespace gear
