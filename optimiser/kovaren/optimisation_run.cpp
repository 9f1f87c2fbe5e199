// The road of one optimisation run.
#include "optimiser/kovaren/optimisation_run.h"

#include <stdexcept>

#include "optimiser/ga/gear_objective.h"
#include "optimiser/ga/genetic_algorithm.h"
#include "optimiser/ga/run_statistics.h"
#include "optimiser/kovaren/generation_report.h"
#include "optimiser/kovaren/parameter_dialogue.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/text_file.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

constexpr const char* kBestIndividualsFile = "meilleur.ind";

void plotOnly(OptimiserState& s) {
  if (s.plotConvergence) {
    s.plotConvergence(s);
    return;
  }
  platform::WriteLine();
  platform::WriteLine("Le tracé de convergence n'est pas encore disponible."_cp);
  toolkit::WaitForEnter();
}

// A new run's statistics tables start from zeros, so that the save on the way holds this run's
// first generations and zeros, never the end of another run.
void startAfresh(OptimiserState& s) { s.statistics = RunStatistics{}; }

}  // namespace

bool runSetup(OptimiserState& s, RunRequest request) {
  if (request == RunRequest::GearRun && !s.gearObjective)
    throw std::logic_error("gear run without a gear objective");
  platform::ClearWindow();
  if (request != RunRequest::PlotOnly) startAfresh(s);
  platform::TextColor(toolkit::kWhite);
  if (s.gearObjective) s.gearObjective->loadTables();
  platform::ClearWindow();

  platform::TextColor(toolkit::kWhite);
  platform::GotoXY(26, 3);
  platform::Write(" Algorithme Génétique                       VEV8"_cp);
  platform::GotoXY(15, 6);
  platform::Write("**** Entrée des données et initialisation ****"_cp);
  switch (request) {
    case RunRequest::TestRun:
      s.objectiveKind = kTestFunction;
      return true;
    case RunRequest::GearRun:
      s.objectiveKind = kGearObjective;
      return true;
    case RunRequest::PlotOnly:
      plotOnly(s);
      return false;
  }
  return false;
}

bool runGenerations(OptimiserState& s, const std::function<bool()>& stop) {
  // Written once the run's dialogues are done, so that leaving one with Escape keeps the
  // files of the last run: maxgen.sga that matches its statistics, and its best individuals,
  // which this run collects anew from here.
  saveParameters(s);
  platform::WriteTextFile(kBestIndividualsFile, "");
  initialPopulation(s);
  computeStatistics(s, s.currentPopulation, s.popsize);
  writeInitialReport(s);

  do {
    if (stop && stop()) return false;
    ++s.gen;
    makeGeneration(s);
    computeStatistics(s, s.nextPopulation, s.popsize);
    writeReport(s, s.gen);
    s.currentPopulation = s.nextPopulation;
  } while (s.gen < s.maxgen);

  // Saved before the end wait: a user who leaves the program there keeps the run's statistics.
  writeStatisticsFiles(s.statistics, s.maxgen);
  return true;
}

void runOptimisation(OptimiserState& s, RunRequest request) {
  s.gen = 0;
  if (!runSetup(s, request)) return;

  enterParameters(s);
  if (s.objectiveKind == kGearObjective && s.chooseObjective) s.chooseObjective(s.designMode);
  runGenerations(s);
  if (s.nightRun)
    platform::ClearWindow();
  else
    toolkit::WaitForEnter();
}

}  // namespace optimiser
