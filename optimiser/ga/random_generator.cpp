// The lagged subtractive generator of the optimiser.
#include "optimiser/ga/random_generator.h"

namespace optimiser {
namespace {

// Differences are taken modulo 1 so that every value stays in [0, 1).
double WrapToUnit(double r) { return r < 0 ? r + 1 : r; }

}  // namespace

void RandomGenerator::refreshTable() {
  // Both passes use the values already replaced earlier in the same pass.
  for (int j = 1; j <= 24; ++j) randomTable[j] = WrapToUnit(randomTable[j] - randomTable[j + 31]);
  for (int j = 25; j <= kTableSize; ++j)
    randomTable[j] = WrapToUnit(randomTable[j] - randomTable[j - 24]);
}

void RandomGenerator::spreadSeed(double seed) {
  randomTable[kTableSize] = seed;
  double next = 1.0e-9;
  double previous = seed;
  // 21 and 55 are coprime: the steps visit every index 1..54 once, and never 55.
  for (int j = 1; j <= kTableSize - 1; ++j) {
    const int i = (21 * j) % kTableSize;
    randomTable[i] = next;
    next = WrapToUnit(previous - next);
    previous = randomTable[i];
  }
}

void RandomGenerator::seedRandom(double seed) {
  spreadSeed(seed);
  for (int pass = 0; pass < 3; ++pass) refreshTable();
  randomCursor = 0;
}

double RandomGenerator::uniform01() {
  ++randomCursor;
  if (randomCursor > kTableSize) {
    randomCursor = 1;
    refreshTable();
  }
  return randomTable[randomCursor];
}

bool RandomGenerator::biasedCoin(double p) {
  if (p == 1.0) return true;
  return uniform01() <= p;
}

int RandomGenerator::randomBetween(int low, int high) {
  if (low >= high) return low;
  const int i = static_cast<int>(uniform01() * (high - low + 1) + low);
  return i > high ? high : i;
}

}  // namespace optimiser
