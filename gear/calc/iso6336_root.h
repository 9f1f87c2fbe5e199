// The tooth root of ISO 6336-3 method B: the critical section where the 30 degree tangents
// touch the fillets that the rack tool cuts, the bending arm from the outer point of single
// pair contact of the virtual spur gear, and the form and stress correction factors.
#pragma once

#include <optional>

namespace gear::iso6336 {

// What the critical section of one gear's root reads: its virtual spur gear of the normal
// section and its tool (no protuberance), not the mating gear nor the tip.
struct SectionInputs {
  double zn, x, mn;
  double alphan;      // radians
  double hfP, rhofP;  // the basic rack's dedendum and root radius, in modules
};

// One gear's virtual spur gear of the normal section and its tool (no protuberance).
struct RootInputs {
  double zn, x, mn;
  double alphan;      // radians
  double hfP, rhofP;  // the basic rack's dedendum and root radius, in modules
  double tipOverRef;  // da - d, mm: the virtual gear keeps the real one's addendum
  double epsalphan;   // transverse contact ratio of the virtual gear
};

// The critical section and what the bending arm reads of its search.
struct CriticalSection {
  double sFn, rhoF;   // root chord and fillet radius, mm
  double G;           // the tool's fillet centre, in modules
  double cosTheta;    // cos theta, theta the angle of the 30 degree tangent
  double cosTangent;  // cos(pi/3 - theta)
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
// tangent point within the tooth).
std::optional<CriticalSection> CriticalSectionOf(const SectionInputs& in);

// The root of a gear whose critical section is `section`, found for the same zn, x, mn,
// alphan, hfP and rhofP. Nothing when the load point falls inside the base circle or gives
// no bending arm.
std::optional<RootSection> RootOf(const RootInputs& in, const CriticalSection& section);

// Both steps: nothing when either finds nothing.
std::optional<RootSection> RootOf(const RootInputs& in);

}  // namespace gear::iso6336
