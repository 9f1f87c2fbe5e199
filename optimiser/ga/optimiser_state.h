// Everything one optimisation run works on: parameters, counters, the two populations, the
// generator, the statistics tables and the hooks that lead out of the algorithm.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "optimiser/ga/population.h"
#include "optimiser/ga/random_generator.h"

namespace optimiser {

class GearObjective;

inline constexpr int kMaxGenerations = 70;

// What the shell asks runOptimisation for.
enum class RunRequest { TestRun, GearRun, PlotOnly };

// What an objective kind computes.
inline constexpr int kTestFunction = 1;
inline constexpr int kGearObjective = 5;

// Largest and mean fitness and the best chromosome of every generation of the last run.
struct RunStatistics {
  std::array<double, kMaxGenerations + 1> maxTable{};  // index 1..70; 0 is not used
  std::array<double, kMaxGenerations + 1> moyTable{};
  std::array<std::string, kMaxGenerations + 1> bestStrings;  // "b:=" and the bits, 1..70
};

struct OptimiserState {
  Population currentPopulation;  // the generation being selected from
  Population nextPopulation;     // the generation being built

  int popsize = 0;  // 1..80
  int lchrom = 0;   // 1..30
  int maxgen = 0;   // 1..70
  double pcross = 0;
  double pmutation = 0;
  int nbremutation = 0;
  int nbrecroise = 0;

  // Of the population analysed last.
  double max = 0;
  double min = 0;
  double moy = 0;
  double som = 0;
  int bestIndex = 0;

  int gen = 0;
  int objectiveKind = kTestFunction;
  int designMode = 0;  // 0 test run, 1..3 the gear design modes; set by the shell
  bool nightRun = false;
  bool useDefaults = false;

  RandomGenerator random;
  RunStatistics statistics;

  // Set once by the shell. A gear run needs gearObjective and asks its objective through
  // chooseObjective (after the parameters); the plot-only request calls plotConvergence when
  // it is set.
  GearObjective* gearObjective = nullptr;
  std::function<void(int designMode)> chooseObjective;
  std::function<void(OptimiserState&)> plotConvergence;
};

}  // namespace optimiser
