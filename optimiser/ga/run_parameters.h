// The parameters of a run given without the dialogue, the rules both the dialogue and the
// command line hold them to, and maxgen.sga that keeps the number of generations.
#pragma once

#include <optional>
#include <string>

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

inline constexpr const char* kMaxgenFile = "maxgen.sga";

inline constexpr double kDefaultCross = 0.6;
inline constexpr double kDefaultMutation = 0.0333;
inline constexpr double kDefaultSeed = 0.5;

// What the dialogue and the command line accept, and what they say of anything else (UTF-8).
inline constexpr const char* kPopulationRule = "La taille doit être un entier de 1 à 80";
inline constexpr const char* kGenerationsRule =
    "Le nombre de générations doit être un entier de 1 à 70";
inline constexpr const char* kProbabilityRule = "La probabilité doit être entre 0 et 1";
inline constexpr const char* kSeedRule = "Le nombre doit être strictement entre 0 et 1";
inline bool IsProbability(double p) { return p >= 0 && p <= 1; }
inline bool IsSeed(double seed) { return seed > 0 && seed < 1; }

// What is not given takes the dialogue's defaults (0.6, 0.0333 and the seed 0.5).
struct RunParameters {
  int popsize = 0;
  int maxgen = 0;
  double pcross = kDefaultCross;
  double pmutation = kDefaultMutation;
  double seed = kDefaultSeed;
};

// The message (UTF-8) the dialogue shows for a parameter out of its range, or nothing.
std::optional<std::string> parameterError(const RunParameters& p);

// Sets the parameters the dialogue would set for these answers (a day run, the chromosome
// length of the design mode), seeds the generator and resets the counters.
void setParameters(OptimiserState& s, const RunParameters& p);

// Writes maxgen.sga, once the run's dialogues are done. Throws platform::FileError.
void saveParameters(const OptimiserState& s);

// The chromosome length a gear design mode needs (0 for the test run, which takes 1..30), and
// the one the dialogue's prompt shows for it.
int requiredChromosomeLength(int designMode);
int shownChromosomeLength(int designMode);

}  // namespace optimiser
