// One optimisation run from the shell's request: set-up, parameters, the initial population,
// the generations with their reports, the end wait and the statistics files; or, for the
// plot-only request, the convergence plot of the last run.
#pragma once

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

// Runs in the window the caller opened. designMode, gearObjective (gear runs) and
// plotConvergence are the caller's to set beforehand. Files that cannot be read or written
// throw platform::FileError.
void runOptimisation(OptimiserState& s, RunRequest request);

// Resets meilleur.ind, loads the gear tables (when a gear objective is set), writes the title
// and sets objectiveKind; for the plot-only request runs the plot and returns false (the run
// ends there).
bool runSetup(OptimiserState& s, RunRequest request);

}  // namespace optimiser
