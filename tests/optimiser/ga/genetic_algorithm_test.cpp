/*
 * Checks one generation of the genetic algorithm step by step: decoding and scoring a chromosome,
 * population statistics, parent selection, the random first population, pair crossing and
 * mutation. Bits, population members and the random table's slots in use are all numbered from 1.
 * Randomness is pinned down in two ways: some tests write the table entries that the next draws
 * will read, others seed the generator and keep a copy to replay or to count draws. The number and
 * order of draws are therefore part of what is tested, so an extra or missing coin fails even when
 * the results look plausible.
 */
#include "optimiser/ga/genetic_algorithm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/optimiser/random_test_support.h"

namespace {

using optimiser::Individual;
using optimiser::OptimiserState;
using optimiser::Population;

// Bit numbers start at 1, and bit j is worth 2^(j-1) when decoded: {1, 3} gives 1 + 4 = 5, and
// {30} gives 2^29 = 536870912.
Individual WithBits(std::initializer_list<int> setBits) {
  Individual individual;
  for (int bit : setBits) individual.chromosome[bit] = true;
  return individual;
}

TEST(TestFunction, DecodesBit1AsLeastSignificantAndScoresTheTenthPower) {
  OptimiserState s;
  s.objectiveKind = optimiser::kTestFunction;
  const struct {
    Individual individual;
    int lchrom;
    double x, fitness;
  } cases[] = {
      {WithBits({}), 30, 0, 0},
      {WithBits({1, 3}), 4, 5, std::pow(5 / 1073741823.0, 10)},
      {WithBits({1, 3, 5}), 4, 5, std::pow(5 / 1073741823.0, 10)},  // bits past lchrom ignored
      {WithBits({30}), 30, 536870912, std::pow(0.5 * 1073741824 / 1073741823, 10)},
  };
  for (const auto& c : cases) {
    Individual individual = c.individual;
    individual.x = optimiser::decodeX(individual, c.lchrom);
    EXPECT_EQ(individual.x, c.x);
    // The tolerance is relative to the expected score, because the tenth power makes small x
    // vanishingly small; for x = 0 it becomes 0, so that score must be exact.
    EXPECT_NEAR(optimiser::evaluate(s, individual), c.fitness, 1e-12 * c.fitness) << c.x;
  }
  // All 30 bits give 2^30 - 1, the divisor of the score, so the ratio and its tenth power are 1.
  Individual all = WithBits({});
  for (int j = 1; j <= 30; ++j) all.chromosome[j] = true;
  all.x = optimiser::decodeX(all, 30);
  EXPECT_EQ(all.x, 1073741823);
  EXPECT_DOUBLE_EQ(optimiser::evaluate(s, all), 1.0);
}

// Shifts the list by one, its first fitness going to member 1; callers pass the size separately
// because the population does not carry it.
Population WithFitnesses(const std::vector<double>& fitnesses) {
  Population population;
  for (std::size_t i = 0; i < fitnesses.size(); ++i)
    population[static_cast<int>(i) + 1].fitness = fitnesses[i];
  return population;
}

TEST(Statistics, FirstMaximumWinsAndNegativeFitnessesCount) {
  const struct {
    std::vector<double> fitnesses;
    double max, min, moy, som;
    int bestIndex;
  } cases[] = {
      {{9, 1, 2}, 9, 1, 4, 12, 1},
      {{1, 7, 7}, 7, 1, 5, 15, 2},
      {{-4, -1, -7, 0}, 0, -7, -3, -12, 4},
      {{3}, 3, 3, 3, 3, 1},
  };
  // The equal maxima in {1, 7, 7} must report member 2, not 3, and {-4, -1, -7, 0} must sum to -12
  // with mean -3.
  for (const auto& c : cases) {
    OptimiserState s;
    optimiser::computeStatistics(s, WithFitnesses(c.fitnesses),
                                 static_cast<int>(c.fitnesses.size()));
    EXPECT_EQ(s.max, c.max);
    EXPECT_EQ(s.min, c.min);
    EXPECT_EQ(s.moy, c.moy);
    EXPECT_EQ(s.som, c.som);
    EXPECT_EQ(s.bestIndex, c.bestIndex);
  }
}

TEST(Selection, SpinStopsWhereThePartialSumReachesTheTargetAndNeverPastTheLast) {
  const struct {
    std::vector<double> fitnesses;
    double som, spin;
    int chosen;
  } cases[] = {
      {{1, 2, 3, 4}, 10, 0.0, 1},  {{1, 2, 3, 4}, 10, 0.35, 3},  // target 3.5: partial sums 1, 3, 6
      {{1, 2, 3, 4}, 10, 0.6, 3},                                // target 6 reached exactly
      {{1, 2, 3, 4}, 10, 0.99, 4}, {{0, 0, 0}, 0, 0.7, 1},
      {{-5, -3, -2}, -10, 0.5, 1},                            // target -5
      {{-1, 2, -1}, 0, 0.5, 2},    {{1, 1, 1}, 100, 0.9, 3},  // a target the sums never reach
      {{-1, -1, -1}, 3, 0.5, 3},
  };
  for (const auto& c : cases) {
    OptimiserState s;
    // A fresh cursor stands at 0 and the first draw reads slot 1, so this value is the spin.
    s.random.randomTable[1] = c.spin;
    const int n = static_cast<int>(c.fitnesses.size());
    // The total is an argument of its own, so a case can disagree with its population: 0.9 of 100
    // asks for 90 while the sums end at 3, and the last member is chosen.
    EXPECT_EQ(optimiser::selectParent(s, WithFitnesses(c.fitnesses), n, c.som), c.chosen)
        << c.spin << " of " << c.som;
    EXPECT_EQ(s.random.randomCursor, 1) << "one draw a spin";
  }
}

// A state seeded and ready to make a generation from a current population of random bits.
OptimiserState Ready(int popsize, int lchrom, double pcross, double pmutation) {
  OptimiserState s;
  s.popsize = popsize;
  s.lchrom = lchrom;
  s.pcross = pcross;
  s.pmutation = pmutation;
  // Seeding comes before the population, which consumes draws, and the statistics come last
  // because they read its fitnesses.
  s.random.seedRandom(0.5);
  optimiser::initialPopulation(s);
  optimiser::computeStatistics(s, s.currentPopulation, popsize);
  return s;
}

TEST(InitialPopulation, DrawsOneCoinPerBitIndividualsInOrder) {
  OptimiserState s;
  s.popsize = 3;
  s.lchrom = 5;
  s.random.seedRandom(0.5);
  // Copied before any draw, so it yields the same numbers again; the loops below must visit
  // individuals and bits in the order that the population was filled.
  optimiser::RandomGenerator replay = s.random;
  optimiser::initialPopulation(s);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(s.currentPopulation[i].chromosome[j], replay.uniform01() <= 0.5) << i << "," << j;
    EXPECT_EQ(s.currentPopulation[i].x, optimiser::decodeX(s.currentPopulation[i], 5));
    EXPECT_EQ(s.currentPopulation[i].parent1 + s.currentPopulation[i].xsite, 0);
  }
  EXPECT_EQ(DrawsBetween(replay, s.random), 0) << "15 coins and nothing more";
}

TEST(Generation, DrawsOfEachPairAndTheCrossingSites) {
  const struct {
    const char* what;
    int popsize, lchrom;
    double pcross, pmutation;
    int draws;      // per generation
    int crossings;  // pairs that crossed
    int fixedSite;  // 0: any site 1..lchrom-1
  } cases[] = {
      // 2 spins + the site + 2 x 8 mutation coins per pair; no crossover coin.
      {"always cross", 4, 8, 1.0, 0.5, 2 * 19, 2, 0},
      // 2 spins + the crossover coin + 16 mutation coins; no pair crosses.
      {"never cross", 4, 8, 0.0, 0.5, 2 * 19, 0, 8},
      // The odd member makes a third pair whose second child is extra.
      {"odd size", 5, 8, 1.0, 0.5, 3 * 19, 3, 0},
      // Two bits: site 1 without a draw; certain mutation draws nothing.
      {"two bits", 2, 2, 1.0, 1.0, 2, 1, 1},
  };
  for (const auto& c : cases) {
    OptimiserState s = Ready(c.popsize, c.lchrom, c.pcross, c.pmutation);
    const optimiser::RandomGenerator before = s.random;
    optimiser::makeGeneration(s);
    EXPECT_EQ(DrawsBetween(before, s.random), c.draws) << c.what;
    EXPECT_EQ(s.nbrecroise, c.crossings) << c.what;
    // Children are made in pairs, so an odd size rounds up: 5 members give 6 children.
    const int made = c.popsize + c.popsize % 2;
    for (int i = 1; i <= made; ++i) {
      const Individual& child = s.nextPopulation[i];
      if (c.fixedSite) {
        EXPECT_EQ(child.xsite, c.fixedSite) << c.what << " child " << i;
      } else {
        EXPECT_GE(child.xsite, 1) << c.what;
        EXPECT_LT(child.xsite, c.lchrom) << c.what;
      }
      EXPECT_GE(child.parent1, 1) << c.what;
      EXPECT_LE(child.parent2, c.popsize) << c.what;
      EXPECT_EQ(child.x, optimiser::decodeX(child, c.lchrom)) << c.what;
      EXPECT_EQ(child.fitness, optimiser::evaluate(s, child)) << c.what;
    }
    // The slot after the last pair must still hold its initial parent number, 0.
    EXPECT_EQ(s.nextPopulation[made + 1].parent1, 0) << c.what << ": nothing past the pairs";
  }
}

TEST(Crossover, HeadOfEachParentThenTailOfTheOtherEachBitThroughMutation) {
  OptimiserState s;
  s.lchrom = 4;
  s.pcross = 1.0;
  s.pmutation = 0;
  // With certain crossover no coin is drawn for it, so the first draw sets the site.
  s.random.randomTable[1] = 0.5;                               // site trunc(0.5 * 3 + 1) = 2
  for (int j = 2; j <= 9; ++j) s.random.randomTable[j] = 0.5;  // no mutation
  const Individual a = WithBits({1, 2, 3, 4});
  const Individual b = WithBits({});
  Individual c, d;
  EXPECT_EQ(optimiser::crossPair(s, a, b, c, d), 2);
  // The text puts the highest bit first: c takes bits 1 and 2 from a and bits 3 and 4 from b,
  // hence "0011".
  EXPECT_EQ(optimiser::chromosomeText(c, 4), "0011");
  EXPECT_EQ(optimiser::chromosomeText(d, 4), "1100");
  EXPECT_EQ(s.nbrecroise, 1);
  EXPECT_EQ(s.nbremutation, 0);

  s.pmutation = 1.0;  // every bit flips, and no coin is drawn
  // Rewinding makes the site come from slot 1 again, and lets the final cursor count this call's
  // draws alone.
  s.random.randomCursor = 0;
  EXPECT_EQ(optimiser::crossPair(s, a, b, c, d), 2);
  EXPECT_EQ(optimiser::chromosomeText(c, 4), "1100");
  EXPECT_EQ(optimiser::chromosomeText(d, 4), "0011");
  EXPECT_EQ(s.nbremutation, 8) << "both children, four bits each";
  EXPECT_EQ(s.random.randomCursor, 1);
}

}  // namespace
