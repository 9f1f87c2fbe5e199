// Selection, crossover, mutation and evaluation of the genetic algorithm.
#include "optimiser/ga/genetic_algorithm.h"

#include <cmath>

#include "optimiser/ga/gear_objective.h"

namespace optimiser {
namespace {

// 2^30 - 1: the test function scales x by the largest 30-bit value whatever lchrom is.
constexpr double kLargestX = 1073741823;

// x, then (in a gear run) the chromosome file, then the fitness: the order every individual
// is finished in.
void finishIndividual(OptimiserState& s, Individual& individual) {
  individual.x = decodeX(individual, s.lchrom);
  if (s.objectiveKind == kGearObjective)
    s.gearObjective->writeChromosomeFile(s.designMode, individual, s.lchrom);
  individual.fitness = evaluate(s, individual);
}

}  // namespace

void initialPopulation(OptimiserState& s) {
  for (int i = 1; i <= s.popsize; ++i) {
    Individual& individual = s.currentPopulation[i];
    for (int j = 1; j <= s.lchrom; ++j) individual.chromosome[j] = s.random.biasedCoin(0.5);
    finishIndividual(s, individual);
    individual.parent1 = individual.parent2 = individual.xsite = 0;
  }
}

void computeStatistics(OptimiserState& s, const Population& population, int n) {
  s.som = s.max = s.min = population[1].fitness;
  s.bestIndex = 1;
  for (int j = 2; j <= n; ++j) {
    const double fitness = population[j].fitness;
    s.som += fitness;
    if (fitness > s.max) {
      s.max = fitness;
      s.bestIndex = j;
    }
    if (fitness < s.min) s.min = fitness;
  }
  s.moy = s.som / n;
}

int selectParent(OptimiserState& s, const Population& population, int n, double som) {
  const double target = s.random.uniform01() * som;
  double partial = 0;
  int j = 0;
  // With a zero or negative sum, or negative fitnesses, the partial sum may never reach the
  // target: the spin then stops at the last member, never past it.
  do {
    ++j;
    partial += population[j].fitness;
  } while (partial < target && j < n);
  return j;
}

bool mutateBit(OptimiserState& s, bool bit) {
  if (!s.random.biasedCoin(s.pmutation)) return bit;
  ++s.nbremutation;
  return !bit;
}

int crossPair(OptimiserState& s, const Individual& a, const Individual& b, Individual& c,
              Individual& d) {
  int crossSite = s.lchrom;
  if (s.random.biasedCoin(s.pcross)) {
    crossSite = s.random.randomBetween(1, s.lchrom - 1);
    ++s.nbrecroise;
  }
  for (int j = 1; j <= crossSite; ++j) {
    c.chromosome[j] = mutateBit(s, a.chromosome[j]);
    d.chromosome[j] = mutateBit(s, b.chromosome[j]);
  }
  for (int j = crossSite + 1; j <= s.lchrom; ++j) {
    c.chromosome[j] = mutateBit(s, b.chromosome[j]);
    d.chromosome[j] = mutateBit(s, a.chromosome[j]);
  }
  return crossSite;
}

void makeGeneration(OptimiserState& s) {
  int j = 1;
  do {
    const int mate1 = selectParent(s, s.currentPopulation, s.popsize, s.som);
    const int mate2 = selectParent(s, s.currentPopulation, s.popsize, s.som);
    const int crossSite = crossPair(s, s.currentPopulation[mate1], s.currentPopulation[mate2],
                                    s.nextPopulation[j], s.nextPopulation[j + 1]);
    for (int child = j; child <= j + 1; ++child) {
      Individual& individual = s.nextPopulation[child];
      finishIndividual(s, individual);
      individual.parent1 = mate1;
      individual.parent2 = mate2;
      individual.xsite = crossSite;
    }
    j += 2;
  } while (j <= s.popsize);
}

double decodeX(const Individual& individual, int lchrom) {
  double x = 0;
  double weight = 1;
  for (int j = 1; j <= lchrom; ++j) {
    if (individual.chromosome[j]) x += weight;
    weight *= 2;
  }
  return x;
}

double evaluate(OptimiserState& s, const Individual& individual) {
  if (s.objectiveKind == kGearObjective) return s.gearObjective->score(s.designMode);
  if (individual.x == 0) return 0;
  return std::exp(10 * std::log(individual.x / kLargestX));
}

}  // namespace optimiser
