// Test helper: how many numbers a generator handed out between two of its states.
#pragma once

#include "optimiser/ga/random_generator.h"

// Draws from `before` until it reaches the state of `after`; -1 when it does not within limit.
inline int DrawsBetween(optimiser::RandomGenerator before, const optimiser::RandomGenerator& after,
                        int limit = 10000) {
  for (int draws = 0; draws <= limit; ++draws) {
    if (before.randomCursor == after.randomCursor && before.randomTable == after.randomTable)
      return draws;
    before.uniform01();
  }
  return -1;
}
