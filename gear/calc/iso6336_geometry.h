// The geometry of the pair that the method B rating reads (ISO 21771): reference and base
// diameters, tip and root diameters as the basic rack cuts them, the working pressure
// angle, the transverse contact ratio and the virtual spur gears of the normal section.
#pragma once

#include <cmath>
#include <numbers>

#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_result.h"

namespace gear::iso6336 {

inline double Rad(double degrees) { return degrees * std::numbers::pi / 180; }
inline double Involute(double alpha) { return std::tan(alpha) - alpha; }

// The angle (radians) whose involute is target (positive), by Newton's method; not a number
// for a target that is not positive.
double InvoluteInverse(double target);

// Writes alphat, betab, d, db, da, df, h, alphawt, aw, u, epsalpha, zn and epsalphan: all
// that the teeth, shifts, module, angles, rack and tip alteration set.
void PairGeometry(const Case& c, Result& r);

// Overlap ratio of a face width b (mm) of a pair of helix angle beta (degrees), module mn.
double OverlapRatio(double b, double beta, double mn);

}  // namespace gear::iso6336
