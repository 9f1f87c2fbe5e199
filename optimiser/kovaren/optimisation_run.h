// One optimisation run from the shell's request: set-up, parameters, the initial population,
// the generations with their reports, the statistics files and the end wait; or, for the
// plot-only request, the convergence plot of the last run.
#pragma once

#include <string>
#include <vector>

#include "optimiser/ga/genetic_run.h"
#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

// Runs in the window the caller opened. designMode, gearObjective (gear runs) and
// plotConvergence are the caller's to set beforehand. Files that cannot be read or written
// throw platform::FileError.
void runOptimisation(OptimiserState& s, RunRequest request);

// For a run, starts it afresh (startRun); loads the gear tables (when a gear objective is
// set), writes the title and sets objectiveKind. For the plot-only request runs the plot,
// which only reads the last run's files, and returns false (the run ends there).
bool runSetup(OptimiserState& s, RunRequest request);

// The reports scroll through the run window, the population table in green.
class ScreenReporter : public RunReporter {
 public:
  void generation(const OptimiserState& s, const std::vector<ReportLine>& lines) override;
  void bestRecord(const OptimiserState& s, const std::vector<std::string>& lines) override;
};

}  // namespace optimiser
