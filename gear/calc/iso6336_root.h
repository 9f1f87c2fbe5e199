// The tooth root of ISO 6336-3 method B: the critical section where the 30 degree tangents
// touch the fillets that the rack tool cuts, the bending arm from the outer point of single
// pair contact of the virtual spur gear, and the form and stress correction factors.
#pragma once

#include <optional>

namespace gear::iso6336 {

// One gear's virtual spur gear of the normal section and its tool (no protuberance).
struct RootInputs {
  double zn, x, mn;
  double alphan;      // radians
  double hfP, rhofP;  // the basic rack's dedendum and root radius, in modules
  double tipOverRef;  // da - d, mm: the virtual gear keeps the real one's addendum
  double epsalphan;   // transverse contact ratio of the virtual gear
};

struct RootSection {
  double sFn, rhoF;  // root chord and fillet radius at the critical section, mm
  double den;        // diameter of the outer point of single pair contact, mm
  double alphaFen;   // load direction there, radians
  double hFe;        // bending arm, mm
  double YF;         // form factor before the load sharing factor of the 2019 edition
  double qs, YS;     // notch parameter and stress correction factor
};

// Nothing when the fillet equation has no solution (the iteration does not settle on a
// tangent point within the tooth) or the load point falls inside the base circle.
std::optional<RootSection> RootOf(const RootInputs& in);

}  // namespace gear::iso6336
