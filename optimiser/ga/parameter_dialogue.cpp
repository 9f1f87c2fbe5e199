// Questions of the parameter dialogue and of the seed.
#include "optimiser/ga/parameter_dialogue.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/prompts.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

// A short fixed pause of the dialogue, in milliseconds.
constexpr int kPauseUnit = 20;

constexpr double kDefaultCross = 0.6;
constexpr double kDefaultMutation = 0.0333;
constexpr double kDefaultSeed = 0.5;

// The chromosome lengths of design modes 1, 2 and 3, and of the test run (0).
constexpr int kChromosomeLengths[] = {30, 30, 23, 27};

// What the dialogue and the command line accept, and what they say of anything else (UTF-8).
constexpr const char* kPopulationRule = "La taille doit être un entier de 1 à 80";
constexpr const char* kGenerationsRule = "Le nombre de générations doit être un entier de 1 à 70";
constexpr const char* kProbabilityRule = "La probabilité doit être entre 0 et 1";
constexpr const char* kSeedRule = "Le nombre doit être strictement entre 0 et 1";
// Both ends pass, so 0 and 1 are valid probabilities. A NaN fails both comparisons and is refused
// with the rest.
bool IsProbability(double p) { return p >= 0 && p <= 1; }
// Unlike a probability, the seed excludes both ends: exactly 0 or exactly 1 is refused.
bool IsSeed(double seed) { return seed > 0 && seed < 1; }

void refuse(std::string_view utf8) { toolkit::ShowRefusal(platform::Cp437FromUtf8(utf8)); }

// Writes label (code page 437) and reads a number; text that is not a number is refused and
// the question asked again.
double askNumber(std::string_view label) {
  for (;;) {
    platform::Write(label);
    if (const std::optional<double> typed = toolkit::ReadNumberLine()) return *typed;
  }
}

// A whole number in low..high; anything else is refused with the message (UTF-8).
int askWhole(std::string_view label, int low, int high, std::string_view message) {
  for (;;) {
    const double typed = askNumber(label);
    // The range is tested on the double before the cast, so a huge entry such as 1e20 is refused
    // instead of overflowing the int. 12.5 fails the floor test, while 12.0 passes and becomes 12.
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
    // An empty line or a whole word such as "OUI" brings the question back without a refusal
    // message.
    if (line.size() != 1) continue;
    const char c = line[0];
    // yes and no must be given as capitals, because the lower-case form is computed from them: 'O'
    // - 'A' + 'a' is 'o'.
    if (c == yes || c == yes - 'A' + 'a') return true;
    if (c == no || c == no - 'A' + 'a') return false;
  }
}

int askChromosomeLength(int designMode) {
  const int required = requiredChromosomeLength(designMode);
  const std::string label =
      "entrer la longueur des chromosomes:" + std::to_string(kChromosomeLengths[designMode]) + " >";
  // Only the test run has a free choice, and the length shown in its prompt is then a suggestion.
  // The gear modes go through the same question with low and high equal, so mode 2 accepts nothing
  // but 23.
  if (required == 0)
    return askWhole(label, 1, kMaxChromosome, "La longueur doit être un entier de 1 à 30");
  return askWhole(label, required, required,
                  "Ce mode demande une longueur de " + std::to_string(required));
}

void askProbabilities(OptimiserState& s) {
  // The answer covers the seed as well as the two probabilities: it is kept in the state because
  // enterParameters hands it to askSeed afterwards.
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

int requiredChromosomeLength(int designMode) {
  // designMode indexes the table directly, so it must be in 0..3. Mode 0 returns 0, meaning no
  // fixed length, although the table holds 30 for it.
  return designMode == 0 ? 0 : kChromosomeLengths[designMode];
}

// designMode must be set beforehand, since the chromosome length depends on it. The probabilities
// come before the seed because they decide useDefaults. Each answer goes into the state as soon as
// it is accepted, so leaving at a later prompt keeps the earlier answers there, with the generator
// not yet reseeded.
void enterParameters(OptimiserState& s) {
  s.nightRun = askLetter("Ce programme doit-il tourner pendant la nuit(O/N) ?:", 'O', 'N', true);
  s.popsize = askWhole("entrer la taille de la population >", 1, kMaxPopulation, kPopulationRule);
  s.lchrom = askChromosomeLength(s.designMode);
  s.maxgen = askWhole("entrer le nbre de générations >"_cp, 1, kMaxGenerations, kGenerationsRule);
  askProbabilities(s);
  platform::Delay(5 * kPauseUnit);
  askSeed(s.random, s.useDefaults);
  platform::Delay(2 * kPauseUnit);
  s.nbremutation = 0;
  s.nbrecroise = 0;
}

void askSeed(RandomGenerator& random, bool useDefaults) {
  // This value stands only when the defaults were chosen; otherwise the loop replaces it before it
  // is used.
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
  // Both branches arrive here with a seed strictly between 0 and 1, which seedRandom requires.
  random.seedRandom(seed);
}

// The checks stop at the first failure: a popsize of 0 with a seed of 2 reports only the
// population rule. An untouched RunParameters fails, because its popsize and maxgen start at 0 and
// have to be supplied.
std::optional<std::string> parameterError(const RunParameters& p) {
  if (p.popsize < 1 || p.popsize > kMaxPopulation) return kPopulationRule;
  if (p.maxgen < 1 || p.maxgen > kMaxGenerations) return kGenerationsRule;
  if (!IsProbability(p.pcross) || !IsProbability(p.pmutation)) return kProbabilityRule;
  if (!IsSeed(p.seed)) return kSeedRule;
  return std::nullopt;
}

// Nothing is checked here, so p should have passed parameterError first. designMode must already
// be in the state.
void setParameters(OptimiserState& s, const RunParameters& p) {
  s.nightRun = false;
  s.popsize = p.popsize;
  s.lchrom = requiredChromosomeLength(s.designMode);
  s.maxgen = p.maxgen;
  s.pcross = p.pcross;
  s.pmutation = p.pmutation;
  // Exact equality works because the defaults of RunParameters are the same literals as these
  // constants. The seed takes no part in the flag and is always taken from p.
  s.useDefaults = p.pcross == kDefaultCross && p.pmutation == kDefaultMutation;
  s.random.seedRandom(p.seed);
  s.nbremutation = 0;
  s.nbrecroise = 0;
}

void saveParameters(const OptimiserState& s) {
  // Only the number of generations is stored, as bare decimal digits without a line end.
  platform::WriteTextFile(kMaxgenFile, std::to_string(s.maxgen));
}

}  // namespace optimiser
