// The files that hold what the chromosome does not carry: the weights of the multi-objective
// score (choix.obj) and the power data of the design mode (pui2.don, or pui3.don in mode 3).
#pragma once

#include <string_view>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_score.h"

namespace optimiser {

// pui2.don (modes 1 and 2) or pui3.don (mode 3).
const char* PowerFile(int designMode);

// Whether the design mode reads a value of that name: the typed material rows indicechlim1
// and indicechlim2 are read in mode 3 only, modes 1 and 2 taking their materials from
// mat_opt.don through the chromosome.
bool ModeReads(std::string_view name, int designMode);

// Throw platform::FileError, also for a value out of its range in a file.
void LoadWeights(ObjectiveSettings& objective);
void SaveWeights(const ObjectiveSettings& objective);
void LoadPowerData(gear::GearData& g, int designMode);
void SavePowerData(const gear::GearData& g, int designMode);

}  // namespace optimiser
