// The optimiser's own pseudo-random generator: a lagged subtractive generator over 55 reals
// in [0, 1), seeded by one real, so that the same seed always replays the same run.
#pragma once

#include <array>

namespace optimiser {

struct RandomGenerator {
  static constexpr int kTableSize = 55;

  // Indexed 1..55; index 0 is not used.
  std::array<double, kTableSize + 1> randomTable{};
  // Index of the value handed out last, 0 right after seeding.
  int randomCursor = 0;

  // seed strictly between 0 and 1: spreads it over the table, refreshes three times.
  void seedRandom(double seed);
  // The first stage of seedRandom alone: the table filled from the seed, before any refresh.
  void spreadSeed(double seed);
  void refreshTable();
  double uniform01();
  // True with probability p; p of exactly 1 draws nothing.
  bool biasedCoin(double p);
  // Uniform in low..high; low >= high returns low and draws nothing.
  int randomBetween(int low, int high);
};

}  // namespace optimiser
