// The geometry of the running pair: reference and working geometry, contact ratios, slidings.
#pragma once

#include "gear/calc/calc_variant.h"
#include "gear/calc/gear_data.h"

namespace gear {

// Runs every step below in order and stores each result in the record. The analyser takes
// Z2 as typed; the optimiser derives it from u and Z1.
void GeometryCalculation(GearData& g, CalcVariant program);

// Face width, transverse angle and module, reference, tip and base radii, pinion speed.
// Applies the imposed-centre-distance rule (designMode 2: x2 = -x1) and the program's Z2.
void BasicGeometry(GearData& g, CalcVariant program);

// The involute of the working transverse pressure angle that the shifts ask for,
// inv(alphat) + 2 (x1 + x2) tan(alpha) / (Z1 + Z2); needs alphat (BasicGeometry).
double WorkingInvolute(const GearData& g);

// The shifts leave a working pressure angle: WorkingInvolute is positive. Needs alphat.
bool HasWorkingAngle(const GearData& g);

// The shift sum x1 + x2 at which WorkingInvolute is zero: only sums above it have a working
// angle. Needs alphat.
double SmallestShiftSum(const GearData& g);

// Working transverse pressure angle in radians, by Newton's method on the involute, and by
// bisection wherever Newton ends unconverged; not a number when the shifts leave no angle.
// Also writes alphawt and alphaw (degrees).
double WorkingPressureAngle(GearData& g);

// Working transverse module.
double WorkingModule(const GearData& g);

// Working centre distance; also writes the reference centre distance a0.
double WorkingCentreDistance(GearData& g);

// Working pitch diameters dw1 and dw2.
void WorkingDiameters(GearData& g);

// Helix angle at the working pitch circle, radians.
double WorkingHelixAngle(const GearData& g);

// Transverse, overlap and total contact ratios.
void ContactRatios(GearData& g);

// Face width b = K mno.
double FaceWidth(const GearData& g);

// The pinion's envelope volume Vol1 = (mno Z1)^2 b, in mm^3.
double PinionVolume(double mno, double Z1, double b);

// Face width b = K mno, then the overlap and total contact ratios: all that the face width
// coefficient changes in the geometry, for redoing after a new K. tanBetaw is Tan(betaw),
// which does not change with K.
void FaceWidthAndOverlap(GearData& g, double tanBetaw);

// Signed sliding at both ends of the path of contact, gT1 and gT2.
void Slidings(GearData& g);

}  // namespace gear
