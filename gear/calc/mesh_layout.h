// Where the pinion and the wheel stand when they run at their working centre distance, seen
// in the transverse plane, with one pair of flanks touching at the pitch point.
#pragma once

#include "gear/calc/gear_data.h"
#include "gear/calc/tooth_profile.h"

namespace gear {

struct PlanePoint {
  double x = 0, y = 0;
};

// Lengths in mm from the pitch point; the pinion's centre straight below it, the wheel's
// straight above. The pinion turns clockwise and drives: the line of action rises to the
// right at the working pressure angle, from T1 on the pinion's base circle to T2 on the
// wheel's.
struct MeshLayout {
  PlanePoint pinionCentre, wheelCentre;
  PlanePoint T1, T2;
  // The path of contact: it starts where the wheel's tip circle cuts the line of action and
  // ends where the pinion's does.
  PlanePoint start, end;
  // Polar angles (radians, about each gear's centre) of the middle of the tooth whose flank
  // touches the other gear's at the pitch point: the pinion's tooth stands left of the line
  // of centres, the wheel's right of it.
  double pinionTooth = 0, wheelTooth = 0;
  // The path of contact reaches the tangency point T1 (or T2) or beyond it: a tip runs into
  // the other gear's foot below its involute.
  bool startPastT1 = false, endPastT2 = false;
};

MeshLayout LayOutMesh(const GearData& g, const ToothProfile& pinion, const ToothProfile& wheel);

}  // namespace gear
