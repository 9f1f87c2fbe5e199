// What the objective dialogue fixes for a gear run or a search, taken from the working
// folder's files without a dialogue: the weights of choix.obj, the power data of pui2.don or
// pui3.don, values given by name over them and the answers no file keeps.
#pragma once

#include <optional>
#include <string>

#include "gear/calc/gear_data.h"
#include "gear/calc/input_overrides.h"
#include "optimiser/design/design_score.h"

namespace optimiser {

// Fills g (designMode set, RunMode '2') and the objective's weights (multi-objective only,
// from choix.obj) as the dialogue would with every answer kept; the tables must be loaded.
// Returns the French message (UTF-8) of a value the dialogue would refuse. Throws
// platform::FileError for a file that cannot be read or holds a value out of range.
std::optional<std::string> loadRunInputs(gear::GearData& g, int designMode,
                                         ObjectiveSettings& objective,
                                         const gear::InputOverrides& overrides);

}  // namespace optimiser
