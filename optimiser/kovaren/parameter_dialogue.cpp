// Questions of the parameter dialogue and of the seed.
#include "optimiser/kovaren/parameter_dialogue.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "optimiser/ga/run_parameters.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/prompts.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

// A short fixed pause of the dialogue, in milliseconds.
constexpr int kPauseUnit = 20;

void refuse(std::string_view utf8) { toolkit::ShowRefusal(platform::Cp437FromUtf8(utf8)); }

// Writes label (code page 437) and reads a number; text that is not a number is refused and
// the question asked again.
double askNumber(std::string_view label) {
  // Each failed read goes round the loop, so the label is written again before every new attempt
  // and the caller only ever receives a parsed number.
  for (;;) {
    platform::Write(label);
    if (const std::optional<double> typed = toolkit::ReadNumberLine()) return *typed;
  }
}

// A whole number in low..high; anything else is refused with the message (UTF-8).
int askWhole(std::string_view label, int low, int high, std::string_view message) {
  for (;;) {
    const double typed = askNumber(label);
    // The value is tested as a double and converted last, so a huge entry is refused before the
    // cast could overflow an int. With 1..30, 12 passes, while 12.5 fails the floor test and 31
    // the upper bound.
    if (typed == std::floor(typed) && typed >= low && typed <= high) return static_cast<int>(typed);
    refuse(message);
  }
}

double askProbability(std::string_view label) {
  for (;;) {
    const double typed = askNumber(label);
    if (IsProbability(typed)) return typed;
    refuse(kProbabilityRule);
  }
}

// The question asked until the line is exactly one of the two letters, either case.
bool askLetter(std::string_view question, char yes, char no, bool emptyLineFirst) {
  for (;;) {
    if (emptyLineFirst) platform::WriteLine();
    platform::Write(question);
    const std::string line = toolkit::ReadDialogueLine();
    // An empty line or a longer one such as "oui" is asked again without any refusal message, as
    // is a single wrong letter.
    if (line.size() != 1) continue;
    const char c = line[0];
    // yes and no must be passed as capitals: the arithmetic derives the small letter from them,
    // 'O' (79) - 65 + 97 giving 'o' (111).
    if (c == yes || c == yes - 'A' + 'a') return true;
    if (c == no || c == no - 'A' + 'a') return false;
  }
}

int askChromosomeLength(int designMode) {
  const int required = requiredChromosomeLength(designMode);
  const std::string label =
      "entrer la longueur des chromosomes:" + std::to_string(shownChromosomeLength(designMode)) +
      " >";
  // A required length of 0 means that the mode leaves the length free within the general limits.
  if (required == 0)
    return askWhole(label, 1, kMaxChromosome, "La longueur doit être un entier de 1 à 30");
  // Equal bounds make askWhole accept a single value, so the user can only confirm the length this
  // mode needs.
  return askWhole(label, required, required,
                  "Ce mode demande une longueur de " + std::to_string(required));
}

void askProbabilities(OptimiserState& s) {
  // The answer is kept in the state because enterParameters passes it on to askSeed, which takes
  // the third default of the prompt, 0.5; only the first two are set here.
  s.useDefaults =
      askLetter("Voulez vous utiliser les valeurs par defaut (0.6/0.0333/0.5) >", 'O', 'N', false);
  if (s.useDefaults) {
    s.pcross = kDefaultCross;
    s.pmutation = kDefaultMutation;
    platform::WriteLine("Proba de croisement   >" + platform::FormatExponent(s.pcross));
    platform::WriteLine("Proba de mutation     >" + platform::FormatExponent(s.pmutation));
  } else {
    s.pcross = askProbability("entrer la proba de croisement   >");
    s.pmutation = askProbability("entrer la proba de mutation     >");
  }
}

}  // namespace

void enterParameters(OptimiserState& s) {
  // Answers go straight into s, so Escape at a later prompt leaves the earlier ones changed and
  // the two counters not yet reset.
  s.nightRun = askLetter("Ce programme doit-il tourner pendant la nuit(O/N) ?:", 'O', 'N', true);
  s.popsize = askWhole("entrer la taille de la population >", 1, kMaxPopulation, kPopulationRule);
  // s.designMode is read here and never asked, so the caller must set it before this dialogue.
  s.lchrom = askChromosomeLength(s.designMode);
  s.maxgen = askWhole("entrer le nbre de générations >"_cp, 1, kMaxGenerations, kGenerationsRule);
  askProbabilities(s);
  platform::Delay(5 * kPauseUnit);
  // This has to follow askProbabilities, which sets useDefaults.
  askSeed(s.random, s.useDefaults);
  platform::Delay(2 * kPauseUnit);
  s.nbremutation = 0;
  s.nbrecroise = 0;
}

void askSeed(RandomGenerator& random, bool useDefaults) {
  double seed = kDefaultSeed;
  if (useDefaults) {
    platform::WriteLine("Nombre aléatoire entre 0 et 1 >"_cp + platform::FormatExponent(seed));
  } else {
    for (;;) {
      seed = askNumber("entrer un nbre quelc entre 0.0 et 1.0 >");
      if (IsSeed(seed)) break;
      refuse(kSeedRule);
    }
  }
  // Reached only with the default or an accepted seed; leaving by Escape keeps the generator's
  // former state.
  random.seedRandom(seed);
}

}  // namespace optimiser
