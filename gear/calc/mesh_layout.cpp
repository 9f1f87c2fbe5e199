// Placing the pair at its working centre distance.
#include "gear/calc/mesh_layout.h"

#include <cmath>

#include "gear/calc/gear_math.h"

namespace gear {

MeshLayout LayOutMesh(const GearData& g, const ToothProfile& pinion, const ToothProfile& wheel) {
  MeshLayout mesh;
  const double rw1 = g.dw1 / 2, rw2 = g.dw2 / 2;
  const double c = std::cos(g.alphawt), s = std::sin(g.alphawt);
  mesh.pinionCentre = {0, -rw1};
  mesh.wheelCentre = {0, rw2};
  // The feet of the perpendiculars from the centres on the line of action through the pitch
  // point, rw sin(alphawt) away from it on either side.
  mesh.T1 = {-rw1 * s * c, -rw1 * s * s};
  mesh.T2 = {rw2 * s * c, rw2 * s * s};
  const double path = std::hypot(mesh.T2.x - mesh.T1.x, mesh.T2.y - mesh.T1.y);
  const double fromT2 = std::sqrt(g.ra2 * g.ra2 - g.rb2 * g.rb2);
  const double fromT1 = std::sqrt(g.ra1 * g.ra1 - g.rb1 * g.rb1);
  mesh.start = {mesh.T2.x - fromT2 * c, mesh.T2.y - fromT2 * s};
  mesh.end = {mesh.T1.x + fromT1 * c, mesh.T1.y + fromT1 * s};
  mesh.startPastT1 = !(fromT2 < path);
  mesh.endPastT2 = !(fromT1 < path);
  // The touching flanks are the pinion tooth's right one and the wheel tooth's left one as
  // seen from the pitch point, each half a tooth from its tooth's middle.
  mesh.pinionTooth = kHalfPi + pinion.HalfAngleAt(rw1);
  mesh.wheelTooth = -kHalfPi + wheel.HalfAngleAt(rw2);
  return mesh;
}

}  // namespace gear
