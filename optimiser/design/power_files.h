// The files that hold what the chromosome does not carry: the weights of the multi-objective
// score (choix.obj) and the power data of the design mode (pui2.don, or pui3.don in mode 3).
#pragma once

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_score.h"

namespace optimiser {

// Throw platform::FileError, also for a value out of its range in a file.
void LoadWeights(ObjectiveSettings& objective);
void SaveWeights(const ObjectiveSettings& objective);
void LoadPowerData(gear::GearData& g, int designMode);
void SavePowerData(const gear::GearData& g, int designMode);

}  // namespace optimiser
