// The road of one optimisation run on the screens, and its reports drawn in the run window.
#include "optimiser/kovaren/optimisation_run.h"

#include <stdexcept>

#include "optimiser/ga/gear_objective.h"
#include "optimiser/ga/genetic_run.h"
#include "optimiser/kovaren/parameter_dialogue.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

// plotConvergence is a callback that may be unset. In that case a message takes its place, and the
// wait for Enter keeps it on the screen until it has been read.
void plotOnly(OptimiserState& s) {
  if (s.plotConvergence) {
    s.plotConvergence(s);
    return;
  }
  platform::WriteLine();
  platform::WriteLine("Le tracé de convergence n'est pas encore disponible."_cp);
  toolkit::WaitForEnter();
}

}  // namespace

// Takes white as the colour in force on entry and changes it only where a table line follows a
// plain one or the reverse, not at each line. Texts arrive in UTF-8 and are converted for the
// console.
void ScreenReporter::generation(const OptimiserState&, const std::vector<ReportLine>& lines) {
  bool green = false;
  for (const ReportLine& line : lines) {
    if (line.populationTable != green) {
      green = line.populationTable;
      platform::TextColor(green ? toolkit::kGreen : toolkit::kWhite);
    }
    platform::WriteLine(platform::Cp437FromUtf8(line.text));
  }
  // A report that ends inside the population table would otherwise leave its green on whatever is
  // written next.
  if (green) platform::TextColor(toolkit::kWhite);
}

void ScreenReporter::bestRecord(const OptimiserState&, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) platform::WriteLine(platform::Cp437FromUtf8(line));
}

bool runSetup(OptimiserState& s, RunRequest request) {
  if (request == RunRequest::GearRun && !s.gearObjective)
    throw std::logic_error("gear run without a gear objective");
  platform::ClearWindow();
  // The plot-only request must not start a fresh run, since it draws the run that came before.
  if (request != RunRequest::PlotOnly)
    startRun(s, request == RunRequest::GearRun ? kGearObjective : kTestFunction);
  platform::TextColor(toolkit::kWhite);
  if (s.gearObjective) s.gearObjective->loadTables();
  platform::ClearWindow();

  platform::TextColor(toolkit::kWhite);
  platform::GotoXY(26, 3);
  platform::Write(" Algorithme Génétique                       VEV8"_cp);
  platform::GotoXY(15, 6);
  platform::Write("**** Entrée des données et initialisation ****"_cp);
  if (request != RunRequest::PlotOnly) return true;
  plotOnly(s);
  return false;
}

// The return value of runSetup decides whether there is a run at all: false means that the plot
// was the whole request.
void runOptimisation(OptimiserState& s, RunRequest request) {
  s.gen = 0;
  if (!runSetup(s, request)) return;

  enterParameters(s);
  // Asked after the parameters and before the first generation, because the scores depend on these
  // answers; a test-function run skips it.
  if (s.objectiveKind == kGearObjective && s.chooseObjective) s.chooseObjective(s.designMode);
  ScreenReporter reporter;
  runGenerations(s, reporter);
  // A night run must come back without anybody at the keyboard, so it clears the window instead of
  // waiting.
  if (s.nightRun)
    platform::ClearWindow();
  else
    toolkit::WaitForEnter();
}

}  // namespace optimiser
