// The genetic algorithm's operations: random first generation, statistics, roulette-wheel
// selection, mutation, one-point crossover, a whole new generation, decoding and evaluation.
// Every random decision is drawn from the state's generator in a fixed order, so a run is
// replayed exactly by the same seed and answers.
#pragma once

#include "optimiser/ga/optimiser_state.h"
#include "optimiser/ga/population.h"

namespace optimiser {

// popsize random individuals in currentPopulation, evaluated.
void initialPopulation(OptimiserState& s);

// max, min, moy, som and bestIndex of the first n members (n >= 1) of population.
void computeStatistics(OptimiserState& s, const Population& population, int n);

// Index 1..n of one parent: a spin of the roulette wheel weighted by the fitnesses.
int selectParent(OptimiserState& s, const Population& population, int n, double som);

// The bit, flipped with probability pmutation (counted in nbremutation).
bool mutateBit(OptimiserState& s, bool bit);

// Children c and d of parents a and b; returns the crossing site (lchrom when they did not
// cross).
int crossPair(OptimiserState& s, const Individual& a, const Individual& b, Individual& c,
              Individual& d);

// Fills nextPopulation from currentPopulation; an odd popsize makes one child more, at slot
// popsize + 1, which takes its draws and its evaluation but belongs to no statistics.
void makeGeneration(OptimiserState& s);

// Bits 1..lchrom as a binary number, bit 1 the least significant.
double decodeX(const Individual& individual, int lchrom);

// Fitness: the power test function of x, or the gear objective's score (whose chromosome
// file the caller has written).
double evaluate(OptimiserState& s, const Individual& individual);

}  // namespace optimiser
