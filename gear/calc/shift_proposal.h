// The sum of profile shifts for a wanted centre distance, and its split between the two gears.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

struct ShiftProposal {
  double x1;
  double x2;
};

// Sum x1 + x2 that makes the pair run at centre distance entraxe (mm). Not a number when
// entraxe is below the sum of the base radii, where no working angle exists.
double SumOfShifts(const GearData& g, double entraxe);

// Split of sumx between pinion and wheel: the pinion takes half plus SplitCorrection.
ShiftProposal ProposeShifts(const GearData& g, double sumx);

// How much more than half the sum the pinion should take, from the split curves for ratio u
// and Z1 pinion teeth. No correction for u = 1, nor below.
double SplitCorrection(double u, double Z1);

}  // namespace gear
