// What the convergence chart's title says of the last run: its mode, its objective and its
// population.
#pragma once

#include "optimiser/ga/convergence_chart.h"
#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

// The run state keeps the mode and the population of the session's last run, the objective
// dialogue its score; before any run of the session nothing is known (the files may be older).
RunName lastRunName(const OptimiserState& s, char scoreKind);

}  // namespace optimiser
