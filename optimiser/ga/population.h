// Members of the genetic algorithm's populations: a chromosome of up to 30 bits with its value,
// fitness, parents and crossing site, and the population array, both indexed from 1.
#pragma once

#include <array>
#include <cassert>
#include <string>

namespace optimiser {

inline constexpr int kMaxChromosome = 30;
inline constexpr int kMaxPopulation = 80;

struct Individual {
  // Bits 1..30; index 0 is not used and only bits 1..lchrom are meaningful.
  std::array<bool, kMaxChromosome + 1> chromosome{};
  double x = 0;
  double fitness = 0;
  int parent1 = 0;  // index in the previous generation, 0 in the initial population
  int parent2 = 0;
  int xsite = 0;  // crossing site; lchrom when the pair did not cross
};

// Slots 1..80. Children are made in pairs, so an odd population size makes one extra child
// at slot popsize + 1; the largest odd size is 79, so that child still lands in slot 80 at
// most and the 80 slots hold every child ever made.
class Population {
 public:
  Individual& operator[](int i) {
    assert(i >= 1 && i <= kMaxPopulation);
    return members_[i - 1];
  }
  const Individual& operator[](int i) const {
    assert(i >= 1 && i <= kMaxPopulation);
    return members_[i - 1];
  }

 private:
  std::array<Individual, kMaxPopulation> members_{};
};

// The bits 1..lchrom as '1' and '0', bit lchrom first (how the reports show a chromosome).
std::string chromosomeText(const Individual& individual, int lchrom);
// The bits 1..lchrom as '1' and '0', bit 1 first (the layout of the chromosome files).
std::string chromosomeFileText(const Individual& individual, int lchrom);

}  // namespace optimiser
