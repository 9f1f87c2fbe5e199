// Scoring rated designs.
#include "optimiser/design/design_score.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/number_format.h"

namespace optimiser {
namespace {

// Turns a rated design into one number by subtracting its costs from a constant. rawScore picks
// the formula by scoreKind and gives nothing for a zero divisor or a non-finite result; Written
// then fixes the precision, and reading that text back gives the fitness.
std::optional<double> MultiObjectiveScore(const gear::GearData& g, const ObjectiveSettings& o) {
  if (g.bmax == 0 || g.d1max == 0 || g.cmat1 == 0 || g.PadmF == 0 || g.PadmH == 0)
    return std::nullopt;
  const double P = g.Csecu * g.Ptrans;
  const double bulk = (g.b / g.bmax) * std::pow(g.dw1 / g.d1max, 2) / g.cmat1;
  const double sliding = std::fabs(std::fabs(g.gT1) - std::fabs(g.gT2));
  // Each power's term is 0 at P exactly and grows on both sides: 0.5 for PadmF = 2P, 1 for PadmF =
  // P/2.
  const double power =
      g.cmat1 * (std::fabs((g.PadmF - P) / g.PadmF) + std::fabs((g.PadmH - P) / g.PadmH));
  return 10000000000.0 - o.w1 * bulk - o.w2 * sliding - o.w3 * power;
}

std::optional<double> PenaltyScore(const gear::GearData& g) {
  if (g.bmax == 0 || g.d1max == 0 || g.PadmF == 0 || g.PadmH == 0) return std::nullopt;
  const double P = g.Csecu * g.Ptrans;
  const double sliding = std::fabs(std::fabs(g.gT1) - std::fabs(g.gT2));
  const double size = (g.dw1 * g.dw1 * g.b) / (g.d1max * g.d1max * g.bmax);
  // The costs are multiplied, so one zero factor, such as equal slidings or PadmF = P, gives
  // 100000 whatever the size.
  return 100000.0 - sliding * size * size * std::fabs((P - g.PadmF) / g.PadmF) *
                        std::fabs((P - g.PadmH) / g.PadmH);
}

std::string Written(double score, const ObjectiveSettings& o) {
  return IsMultiObjective(o.scoreKind) ? platform::FormatFixed(score, 4, 2)
                                       : platform::FormatExponent(score, 17);
}

}  // namespace

bool IsMultiObjective(char scoreKind) { return scoreKind == 'o' || scoreKind == 'O'; }

std::optional<double> rawScore(const gear::GearData& g, const ObjectiveSettings& o) {
  std::optional<double> score =
      IsMultiObjective(o.scoreKind) ? MultiObjectiveScore(g, o) : PenaltyScore(g);
  // A NaN passes the zero tests of both formulas and is stopped here.
  if (score && !std::isfinite(*score)) return std::nullopt;
  return score;
}

double writtenScore(double raw, const ObjectiveSettings& objective) {
  // Rounding can make ties: raw multi-objective scores of 9999999999.123 and 9999999999.124 both
  // come back as 9999999999.12.
  return std::strtod(Written(raw, objective).c_str(), nullptr);
}

std::string scoreText(const gear::GearData& g, const ObjectiveSettings& objective) {
  return Written(rawScore(g, objective).value_or(kUnratedScore), objective);
}

double scoreDesign(const gear::GearData& g, const ObjectiveSettings& objective) {
  const std::optional<double> score = rawScore(g, objective);
  return score ? writtenScore(*score, objective) : kUnratedScore;
}

}  // namespace optimiser
