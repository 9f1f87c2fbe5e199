// The parameter dialogue of a run: night run, population size, chromosome length, number of
// generations, probabilities, and the seed of the generator. Plain lines in the run window.
#pragma once

#include <optional>
#include <string>

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

inline constexpr const char* kMaxgenFile = "maxgen.sga";

// Asks every parameter, seeds the generator and resets the counters. Numbers out of their
// range, and text that is not a number, are refused in light red and asked again. Escape at
// any prompt throws toolkit::DialogueLeft.
void enterParameters(OptimiserState& s);

// The parameters of a run given without the dialogue; what is not given takes the dialogue's
// defaults (0.6, 0.0333 and the seed 0.5).
struct RunParameters {
  int popsize = 0;
  int maxgen = 0;
  double pcross = 0.6;
  double pmutation = 0.0333;
  double seed = 0.5;
};

// The message (UTF-8) the dialogue shows for a parameter out of its range, or nothing.
std::optional<std::string> parameterError(const RunParameters& p);

// Sets the parameters the dialogue would set for these answers (a day run, the chromosome
// length of the design mode), seeds the generator and resets the counters.
void setParameters(OptimiserState& s, const RunParameters& p);

// Writes maxgen.sga, once the run's dialogues are done. Throws platform::FileError.
void saveParameters(const OptimiserState& s);

// The seed: 0.5 shown when useDefaults, otherwise typed until strictly between 0 and 1; then
// the generator is seeded with it.
void askSeed(RandomGenerator& random, bool useDefaults);

// The chromosome length a gear design mode needs (0 for the test run, which takes 1..30).
int requiredChromosomeLength(int designMode);

}  // namespace optimiser
