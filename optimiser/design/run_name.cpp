// Naming the last run for its convergence chart.
#include "optimiser/design/run_name.h"

#include "optimiser/design/design_score.h"

namespace optimiser {

// Turns the state of the last run into the words of a title; a population of 0 gives an empty
// name.
RunName lastRunName(const OptimiserState& s, char scoreKind) {
  static const char* const kModes[] = {
      "mode 1 : entraxe variable",
      "mode 2 : entraxe imposé, x1 + x2 = 0",
      "mode 3 : entraxe variable et choix du matériau",
  };
  if (s.popsize == 0) return {};
  // The range test also protects the lookup below, where modes 1 to 3 become indices 0 to 2.
  if (s.objectiveKind == kTestFunction || s.designMode < 1 || s.designMode > 3)
    return {"essai sur la fonction test", "", s.popsize};
  return {kModes[s.designMode - 1],
          IsMultiObjective(scoreKind) ? "fonction multiobjectif" : "fonction de pénalisation",
          s.popsize};
}

}  // namespace optimiser
