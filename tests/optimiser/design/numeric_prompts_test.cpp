// Every kind of numeric prompt of both programs answers a word, a number out of its range, a
// decimal comma and Enter alone the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gear/calc/field_rules.h"
#include "gear/ui/entry_prompts.h"
#include "optimiser/ga/random_generator.h"
#include "optimiser/kovaren/parameter_dialogue.h"
#include "tests/gear/entry_dialogue.h"

namespace {

struct Prompt {
  const char* name;
  std::function<double()> ask;  // asks once
  const char* out_of_range;
  const char* range_message;
  const char* comma;  // a number followed by a decimal comma and its decimals
  double read;        // what the comma answer gives
  double shown;       // the default Enter alone keeps; 0 for a prompt without one
};

// A field asked from the default that Enter keeps.
std::function<double()> Field(const gear::FieldRule& rule, double shown) {
  return [&rule, shown] {
    double value = shown;
    gear::AskField("x= ", 2, 0, value, rule);
    return value;
  };
}

// The seed is not kept: the generator tells which one it was given, here 0.5 or nothing.
double Seed() {
  optimiser::RandomGenerator random, half;
  optimiser::askSeed(random, false);
  half.seedRandom(0.5);
  return random.randomTable == half.randomTable ? 0.5 : -1;
}

const Prompt kPrompts[] = {
    {"field of the geometry", Field(gear::kPressureAngle, 20), "45",
     "L'angle de pression doit être entre 10 et 30 degrés", "22,5", 22, 20},
    {"field of the power data", Field(gear::kHardness, 270), "5",
     "La dureté Brinell doit être entre 130 et 650", "300,5", 300, 270},
    {"weight", Field(gear::kWeight, 100), "-1",
     "Le coefficient de pondération doit être entre 0 et 1000000", "2,5", 2, 100},
    {"number without default", [] { return gear::AskNumber("limite: ", gear::kEnduranceLimit); },
     "1001", "La limite d'endurance doit être positive et au plus 1000 daN/mm2", "130,5", 130, 0},
    {"seed", Seed, "1", "Le nombre doit être strictement entre 0 et 1", "0.5,7", 0.5, 0},
};

class NumericPrompts : public gear::testing::EntryDialogue {};

TEST_F(NumericPrompts, WordOutOfRangeCommaAndEnterAnswerTheSameWay) {
  for (const Prompt& p : kPrompts) {
    SCOPED_TRACE(p.name);
    platform::Scr().Reset();
    // Without a default, Enter alone is skipped and the same prompt waits on.
    const std::string enter = p.shown == 0 ? "\r" : "";
    Keys(std::string("abc\r") + p.out_of_range + "\r" + enter + p.comma + "\r");
    EXPECT_EQ(p.ask(), p.read);
    EXPECT_NE(RowStarting("Ce n'est pas un nombre"), 0);
    EXPECT_NE(RowStarting(p.range_message), 0);
    const std::string comma = p.comma;
    EXPECT_NE(RowStarting("Nombre lu : " + comma.substr(0, comma.find(',')) +
                          " - le séparateur décimal est le point"),
              0);
    if (p.shown != 0) {
      Keys("\r");
      EXPECT_EQ(p.ask(), p.shown) << "Enter alone keeps the default";
    }
  }
}

}  // namespace
