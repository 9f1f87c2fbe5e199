// The parameters of a run: their rules, their setting and maxgen.sga.
#include "optimiser/ga/run_parameters.h"

#include "platform/text_file.h"

namespace optimiser {
namespace {

// The chromosome lengths of design modes 1, 2 and 3, and of the test run (0).
constexpr int kChromosomeLengths[] = {30, 30, 23, 27};

}  // namespace

int requiredChromosomeLength(int designMode) {
  return designMode == 0 ? 0 : kChromosomeLengths[designMode];
}

int shownChromosomeLength(int designMode) { return kChromosomeLengths[designMode]; }

std::optional<std::string> parameterError(const RunParameters& p) {
  if (p.popsize < 1 || p.popsize > kMaxPopulation) return kPopulationRule;
  if (p.maxgen < 1 || p.maxgen > kMaxGenerations) return kGenerationsRule;
  if (!IsProbability(p.pcross) || !IsProbability(p.pmutation)) return kProbabilityRule;
  if (!IsSeed(p.seed)) return kSeedRule;
  return std::nullopt;
}

void setParameters(OptimiserState& s, const RunParameters& p) {
  s.nightRun = false;
  s.popsize = p.popsize;
  s.lchrom = requiredChromosomeLength(s.designMode);
  s.maxgen = p.maxgen;
  s.pcross = p.pcross;
  s.pmutation = p.pmutation;
  s.useDefaults = p.pcross == kDefaultCross && p.pmutation == kDefaultMutation;
  s.random.seedRandom(p.seed);
  s.nbremutation = 0;
  s.nbrecroise = 0;
}

void saveParameters(const OptimiserState& s) {
  platform::WriteTextFile(kMaxgenFile, std::to_string(s.maxgen));
}

}  // namespace optimiser
