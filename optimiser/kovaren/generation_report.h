// The reports of a run in the run window: the parameters and the statistics of the initial
// population, then after every generation both populations side by side, the statistics,
// the best chromosome, and the on-the-way save of the statistics files.
#pragma once

#include <string>

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

void writeInitialReport(const OptimiserState& s);

// The heading line of generation gen: the generation selected from, then the new one.
std::string generationHeading(int gen);

// Report of generation gen, after the statistics of nextPopulation; fills the statistics
// tables for gen and, in a gear run, records the best individual through the gear objective.
void writeReport(OptimiserState& s, int gen);

}  // namespace optimiser
