/*
 * Checks a subtractive random generator that keeps 55 values in a table, and the dialogue that
 * asks for its seed. spreadSeed fills the table from one number, seedRandom follows it with three
 * refreshes and sets the cursor to 0, and uniform01 then hands out entries 1 to 55 before
 * refreshing again. Coins and ranges take their numbers from the same sequence. Most expected
 * tables come from a second generator given the same seed, so they are compared exactly.
 */
#include "optimiser/ga/random_generator.h"

#include "optimiser/kovaren/parameter_dialogue.h"
#include "support/scripted_console.h"
#include "tests/optimiser/random_test_support.h"

namespace {

using optimiser::RandomGenerator;

// Step i lands on index 21 * i modulo 55, so step 3 gives 63 - 55 = 8, where the value is 1e-9 -
// 0.499999999 + 1 = 0.500000002. As 21 and 55 share no factor, the first 54 steps reach each index
// from 1 to 54 once.
TEST(RandomGenerator, SeedIsSpreadInStepsOf21AndIndex55KeepsIt) {
  RandomGenerator random;
  random.spreadSeed(0.5);
  // Each value is the previous one subtracted from the one before it, modulo 1.
  const struct {
    int index;
    double value;
  } visits[] = {{21, 1e-9},        {42, 0.499999999}, {8, 0.500000002},
                {29, 0.999999997}, {50, 0.500000005}, {16, 0.499999992}};
  for (const auto& visit : visits)
    EXPECT_NEAR(random.randomTable[visit.index], visit.value, 1e-15) << visit.index;
  EXPECT_EQ(random.randomTable[55], 0.5);
}

// Entries 1 to 24 subtract the one 31 places on; entries 25 to 55 subtract the one 24 places back,
// already new. With the old entry 1, entry 25 would be 0.25 - 0.01 = 0.24 instead of 0.56.
TEST(RandomGenerator, RefreshUsesTheValuesAlreadyReplacedInTheSamePass) {
  RandomGenerator random;
  for (int j = 1; j <= 55; ++j) random.randomTable[j] = j / 100.0;
  random.refreshTable();
  EXPECT_NEAR(random.randomTable[1], 0.69, 1e-12);   // 0.01 - 0.32 + 1
  EXPECT_NEAR(random.randomTable[24], 0.69, 1e-12);  // 0.24 - 0.55 + 1
  EXPECT_NEAR(random.randomTable[25], 0.56, 1e-12);  // 0.25 - new [1]
  EXPECT_NEAR(random.randomTable[49], 0.93, 1e-12);  // 0.49 - new [25] + 1
  EXPECT_NEAR(random.randomTable[55], 0.93, 1e-12);  // 0.55 - new [31] (0.62) + 1
}

TEST(RandomGenerator, SeedingRefreshesThreeTimesAndThe56thDrawRefreshesAgain) {
  RandomGenerator spread;
  spread.spreadSeed(0.5);
  for (int pass = 0; pass < 3; ++pass) spread.refreshTable();

  RandomGenerator random;
  random.seedRandom(0.5);
  EXPECT_EQ(random.randomTable, spread.randomTable);
  // The cursor moves on before an entry is read, so 0 makes entry 1 the first draw.
  EXPECT_EQ(random.randomCursor, 0);
  for (int j = 1; j <= 55; ++j) ASSERT_EQ(random.uniform01(), spread.randomTable[j]) << j;
  spread.refreshTable();
  EXPECT_EQ(random.uniform01(), spread.randomTable[1]);
  EXPECT_EQ(random.randomCursor, 1);
  for (int j = 1; j <= 55; ++j) {
    EXPECT_GE(random.randomTable[j], 0.0);
    EXPECT_LT(random.randomTable[j], 1.0);
  }
}

// The number of draws matters as much as the result: one draw more or less would shift all later
// numbers of a seeded run. A coin of 0.0 still draws although its result is fixed, and a range
// whose low end is not below its high end returns the low end without drawing.
TEST(RandomGenerator, CoinsAndRangesDrawOnlyWhenTheyHaveAChoice) {
  struct Case {
    const char* what;
    int (*draw)(RandomGenerator&);
    int result;  // -1: any
    int draws;
  };
  const Case cases[] = {
      {"coin 1.0", [](RandomGenerator& r) { return int{r.biasedCoin(1.0)}; }, 1, 0},
      {"coin 0.0", [](RandomGenerator& r) { return int{r.biasedCoin(0.0)}; }, 0, 1},
      {"coin 0.9999", [](RandomGenerator& r) { return int{r.biasedCoin(0.9999)}; }, -1, 1},
      {"between 1 and 1", [](RandomGenerator& r) { return r.randomBetween(1, 1); }, 1, 0},
      {"between 5 and 3", [](RandomGenerator& r) { return r.randomBetween(5, 3); }, 5, 0},
      {"between 1 and 2", [](RandomGenerator& r) { return r.randomBetween(1, 2); }, -1, 1},
  };
  for (const Case& c : cases) {
    RandomGenerator random;
    random.seedRandom(0.5);
    // This copy is replayed by DrawsBetween until its cursor and table match those of the used
    // generator.
    const RandomGenerator before = random;
    const int result = c.draw(random);
    if (c.result >= 0) {
      EXPECT_EQ(result, c.result) << c.what;
    }
    EXPECT_EQ(DrawsBetween(before, random), c.draws) << c.what;
  }
}

TEST(RandomGenerator, RangeMapsTheDrawOntoItsIntegers) {
  const struct {
    double u;
    int low, high, result;
  } cases[] = {{0.0, 1, 4, 1}, {0.2499, 1, 4, 1}, {0.25, 1, 4, 2}, {0.99, 1, 4, 4}, {0.5, 3, 4, 4}};
  for (const auto& c : cases) {
    RandomGenerator random;
    // Entry 1 is the first one handed out, so setting it fixes the draw. For 1 to 4, 0.2499 * 4 is
    // below 1 and gives 1, while 0.25 * 4 is exactly 1 and gives 2.
    random.randomTable[1] = c.u;
    EXPECT_EQ(random.randomBetween(c.low, c.high), c.result) << c.u;
  }
}

class SeedDialogue : public ScriptedConsole {};

TEST_F(SeedDialogue, DefaultSeedIsShownAndUsed) {
  RandomGenerator random, expected;
  expected.seedRandom(0.5);
  optimiser::askSeed(random, true);
  EXPECT_EQ(Cells(1, 1, 48), "Nombre aléatoire entre 0 et 1 > 5.0000000000E-01");
  EXPECT_EQ(platform::Scr().WhereY(), 2) << "the line is ended";
  EXPECT_EQ(random.randomTable, expected.randomTable);
}

TEST_F(SeedDialogue, SeedsOutsideTheOpenIntervalAndTextAreAskedAgain) {
  // Both ends of the interval are refused. Each refusal takes two rows, the prompt with its answer
  // and then the message, so the fifth prompt stands on row 9.
  Keys("1.0\r0\r-0.5\rabc\r0.25\r");
  RandomGenerator random, expected;
  expected.seedRandom(0.25);
  optimiser::askSeed(random, false);
  EXPECT_EQ(random.randomTable, expected.randomTable);
  const std::string prompt = "entrer un nbre quelc entre 0.0 et 1.0 >";
  const std::string range = "Le nombre doit être strictement entre 0 et 1";
  EXPECT_EQ(Cells(1, 1, 42), prompt + "1.0");
  EXPECT_EQ(Cells(2, 1, 44), range);
  // The mask keeps the foreground colour and ignores the background.
  EXPECT_EQ(AttrAt(1, 2) & 0x0F, 12) << "light red";
  EXPECT_EQ(Cells(3, 1, 40), prompt + "0");
  EXPECT_EQ(Cells(4, 1, 44), range);
  EXPECT_EQ(Cells(5, 1, 43), prompt + "-0.5");
  EXPECT_EQ(Cells(6, 1, 44), range);
  EXPECT_EQ(Cells(7, 1, 42), prompt + "abc");
  EXPECT_EQ(Cells(8, 1, 22), "Ce n'est pas un nombre");
  EXPECT_EQ(AttrAt(1, 8) & 0x0F, 12) << "light red";
  EXPECT_EQ(Cells(9, 1, 43), prompt + "0.25");
}

}  // namespace
