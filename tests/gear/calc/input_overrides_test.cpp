// Inputs given by name on the command line: the range and whole-number rules of the typed
// values, a name given twice, and what the dialogue would set beside the files.
#include "gear/calc/input_overrides.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gear {
namespace {

TEST(InputOverrides, ToothCountsMustBeWholeAndInRange) {
  const struct {
    const char* assignment;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"Z1=13", nullptr},
      {"Z2=1000", nullptr},
      {"Z1=12.5", "--donnee Z1=12.5 : valeur 12.5 : Le nombre de dents est un nombre entier"},
      {"Z2=50.01", "--donnee Z2=50.01 : valeur 50.01 : Le nombre de dents est un nombre entier"},
      {"Z1=0.5", "--donnee Z1=0.5 : valeur 0.5 : Le nombre de dents doit être entre 1 et 1000"},
      {"Z2=1000.5",
       "--donnee Z2=1000.5 : valeur 1000.5 : Le nombre de dents doit être entre 1 et 1000"},
  };
  for (const auto& c : cases) {
    InputOverrides overrides;
    const std::optional<std::string> refusal = overrides.Add(c.assignment, kPowerNames);
    if (c.refusal)
      EXPECT_EQ(refusal, c.refusal) << c.assignment;
    else
      EXPECT_EQ(refusal, std::nullopt) << c.assignment;
  }
}

// The later of two values of one name counts, as the later --donnee on a command line.
TEST(InputOverrides, ANameGivenTwiceKeepsItsLastValue) {
  InputOverrides twice, once;
  ASSERT_EQ(twice.Add("typeacier=1", kPowerNames), std::nullopt);
  ASSERT_EQ(twice.Add("typeacier=2", kPowerNames), std::nullopt);
  ASSERT_EQ(twice.Add("Ptrans=5", kPowerNames), std::nullopt);
  ASSERT_EQ(twice.Add("Ptrans=15", kPowerNames), std::nullopt);
  ASSERT_EQ(once.Add("typeacier=2", kPowerNames), std::nullopt);
  ASSERT_EQ(once.Add("Ptrans=15", kPowerNames), std::nullopt);
  GearData a, b;
  for (auto [overrides, g] : {std::pair{&twice, &a}, {&once, &b}}) {
    overrides->ApplyTo(*g);
    overrides->ApplyAnswers(*g);
  }
  EXPECT_EQ(a.typeacier, '2');
  EXPECT_EQ(a.typeacier, b.typeacier);
  EXPECT_EQ(a.Ptrans, 15);
  EXPECT_EQ(twice.Value("Ptrans"), 15);
}

// visc40 is asked only when visc50 is 0: a file holding both keeps visc40 only then.
TEST(InputOverrides, Visc40CountsOnlyWithoutVisc50) {
  const InputOverrides none;
  GearData g;
  g.visc50 = 100;
  g.visc40 = 150;
  none.ApplyAnswers(g);
  EXPECT_EQ(g.visc40, 0);
  g.visc50 = 0;
  g.visc40 = 150;
  none.ApplyAnswers(g);
  EXPECT_EQ(g.visc40, 150);
}

// Q is rounded, halves away from zero, as the dialogue and pui.don round it.
TEST(InputOverrides, QualityIsRoundedAsTheFileReaderRoundsIt) {
  const struct {
    const char* assignment;
    int Q;
  } cases[] = {{"Q=6.5", 7}, {"Q=7.4", 7}, {"Q=7.6", 8}, {"Q=5", 5}};
  for (const auto& c : cases) {
    InputOverrides overrides;
    ASSERT_EQ(overrides.Add(c.assignment, kPowerNames), std::nullopt) << c.assignment;
    GearData g;
    overrides.ApplyTo(g);
    EXPECT_EQ(g.Q, c.Q) << c.assignment;
  }
}

}  // namespace
}  // namespace gear
