// The rack that cuts the teeth: the basic rack's dedendum of 1.25 modules is the tool's
// addendum, and its tip is rounded with a radius of 0.38 modules.
#pragma once

namespace gear {

// The tool in its normal section, lengths in mm, depths measured from its datum line (where
// tooth and space are equally wide) towards the gear's centre.
struct GeneratingRack {
  double module = 0;
  double alphan = 0;     // flank angle, radians
  double depth = 0;      // the tool's tip
  double tipRadius = 0;  // the rounding of its tip corners
  double formDepth = 0;  // where the straight flank meets the rounding
  // Centre of the right-hand rounding: across from the tooth's middle, and its depth.
  double roundingU = 0, roundingV = 0;
};

// The tool of module mno (mm) and pressure angle alpha (degrees). Where a tooth of the tool
// is too narrow at 1.25 modules for the 0.38 rounding, the rounding shrinks to what fits;
// at pressure angles where the tool's flanks meet above that depth the tool tooth is pointed,
// and the meeting point is its tip.
GeneratingRack RackOf(double mno, double alphaDegrees);

// Diameter of the root circle that the tool cuts in a gear of reference diameter d (mm)
// with profile shift x.
double RootDiameter(const GeneratingRack& rack, double d, double x);

}  // namespace gear
