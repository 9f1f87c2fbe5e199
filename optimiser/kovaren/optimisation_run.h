// One optimisation run from the shell's request: set-up, parameters, the initial population,
// the generations with their reports, the statistics files and the end wait; or, for the
// plot-only request, the convergence plot of the last run.
#pragma once

#include <functional>

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

// Runs in the window the caller opened. designMode, gearObjective (gear runs) and
// plotConvergence are the caller's to set beforehand. Files that cannot be read or written
// throw platform::FileError.
void runOptimisation(OptimiserState& s, RunRequest request);

// For a run, empties the statistics tables; loads the gear tables (when a gear objective is
// set), writes the title and sets objectiveKind. For the plot-only request runs the plot,
// which only reads the last run's files, and returns false (the run ends there).
bool runSetup(OptimiserState& s, RunRequest request);

// The run once its parameters and objective are fixed: maxgen.sga, meilleur.ind emptied, the
// initial population and the generations with their reports, then the statistics files.
// `stop` is asked between two generations; when it says stop, the run ends there without the
// statistics files (the files written so far are whole) and the result is false.
bool runGenerations(OptimiserState& s, const std::function<bool()>& stop = {});

}  // namespace optimiser
