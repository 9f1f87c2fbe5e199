// The generations of a run, reported as they come.
#include "optimiser/ga/genetic_run.h"

#include "optimiser/ga/gear_objective.h"
#include "optimiser/ga/genetic_algorithm.h"
#include "optimiser/ga/run_parameters.h"
#include "optimiser/ga/run_statistics.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

constexpr const char* kBestIndividualsFile = "meilleur.ind";

// The statistics of generation gen into the tables, and its best individual: its chromosome
// file (for a gear run) and its string.
void KeepGeneration(OptimiserState& s, int gen) {
  s.statistics.maxTable[gen] = s.max;
  s.statistics.moyTable[gen] = s.moy;
  const Individual& best = s.nextPopulation[s.bestIndex];
  if (s.objectiveKind == kGearObjective)
    s.gearObjective->writeChromosomeFile(s.designMode, best, s.lchrom);
  s.statistics.bestStrings[gen] = "b:=" + chromosomeText(best, s.lchrom);
}

}  // namespace

void startRun(OptimiserState& s, int objectiveKind) {
  s.gen = 0;
  s.statistics = RunStatistics{};
  s.objectiveKind = objectiveKind;
}

bool runGenerations(OptimiserState& s, RunReporter& reporter, const std::function<bool()>& stop) {
  // Written once the run's dialogues are done, so that leaving one with Escape keeps the
  // files of the last run: maxgen.sga that matches its statistics, and its best individuals,
  // which this run collects anew from here.
  saveParameters(s);
  platform::WriteTextFile(kBestIndividualsFile, "");
  initialPopulation(s);
  computeStatistics(s, s.currentPopulation, s.popsize);
  reporter.generation(s, initialReport(s));

  do {
    if (stop && stop()) return false;
    ++s.gen;
    makeGeneration(s);
    computeStatistics(s, s.nextPopulation, s.popsize);
    KeepGeneration(s, s.gen);
    reporter.generation(s, generationReport(s, s.gen));
    if (s.objectiveKind == kGearObjective)
      reporter.bestRecord(s, s.gearObjective->recordBest(s.designMode));
    if (s.gen == intermediateSaveGeneration(s.maxgen)) writeStatisticsFiles(s.statistics, s.maxgen);
    s.currentPopulation = s.nextPopulation;
  } while (s.gen < s.maxgen);

  // Saved before the end wait: a user who leaves the program there keeps the run's statistics.
  writeStatisticsFiles(s.statistics, s.maxgen);
  return true;
}

}  // namespace optimiser
