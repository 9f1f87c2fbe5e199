// The score of a rated design: the weighted multi-objective score or the penalty score.
#pragma once

#include <optional>
#include <string>

#include "gear/calc/gear_data.h"

namespace optimiser {

// What the objective dialogue fixes for a gear run.
struct ObjectiveSettings {
  char scoreKind = 'o';  // 'o' or 'O': multi-objective; anything else: penalty
  double w1 = 0, w2 = 0, w3 = 0;
};

bool IsMultiObjective(char scoreKind);

// The score of a design that cannot be rated (a zero divisor, a result that is not a
// number): it holds no share of the roulette wheel and loses to every multi-objective
// score of a rated design.
inline constexpr double kUnratedScore = 0;

// The score as computed, before it is written; nothing when the design cannot be scored
// (a zero divisor, a result that is not finite).
std::optional<double> rawScore(const gear::GearData& g, const ObjectiveSettings& objective);

// A computed score as the exchange file gives it back. Never below a smaller computed
// score: writing rounds to 2 decimals (multi-objective) or 11 significant digits.
double writtenScore(double raw, const ObjectiveSettings& objective);

// The score written as the exchange file would hold it: fixed point with 2 decimals for the
// multi-objective score, the width-17 exponent notation for the penalty score.
std::string scoreText(const gear::GearData& g, const ObjectiveSettings& objective);

// The fitness: the score read back from scoreText, so that it is the very number that the
// file would give; kUnratedScore when the design cannot be scored.
double scoreDesign(const gear::GearData& g, const ObjectiveSettings& objective);

}  // namespace optimiser
