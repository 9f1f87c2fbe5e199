// The parameter dialogue of a run: night run, population size, chromosome length, number of
// generations, probabilities, and the seed of the generator. Plain lines in the run window.
#pragma once

#include "optimiser/ga/optimiser_state.h"
#include "optimiser/ga/run_parameters.h"

namespace optimiser {

// Asks every parameter, seeds the generator and resets the counters. Numbers out of their
// range, and text that is not a number, are refused in light red and asked again. Escape at
// any prompt throws toolkit::DialogueLeft.
void enterParameters(OptimiserState& s);

// The seed: 0.5 shown when useDefaults, otherwise typed until strictly between 0 and 1; then
// the generator is seeded with it.
void askSeed(RandomGenerator& random, bool useDefaults);

}  // namespace optimiser
