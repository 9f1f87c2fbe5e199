// A run of the genetic algorithm once its parameters and objective are fixed, and the reporter
// it tells what it does: the screens draw what it hands them, the command line writes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "optimiser/ga/generation_report.h"
#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

class RunReporter {
 public:
  virtual ~RunReporter() = default;
  // The initial population's report (s.gen 0), then each generation's (s.gen 1..maxgen).
  virtual void generation(const OptimiserState& s, const std::vector<ReportLine>& lines) = 0;
  // After a gear run's generation report: the lines of its best individual's record.
  virtual void bestRecord(const OptimiserState& s, const std::vector<std::string>& lines) = 0;
};

// Starts a run afresh: generation 0, the statistics tables emptied (so that the save on the way
// holds this run's first generations and zeros, never the end of another run) and the kind of
// objective (kTestFunction or kGearObjective, whose gearObjective must be set).
void startRun(OptimiserState& s, int objectiveKind);

// maxgen.sga, meilleur.ind emptied, the initial population and the generations, each reported,
// the statistics files saved on the way and at the end. `stop` is asked between two
// generations; when it says stop, the run ends there without the statistics files (the files
// written so far are whole) and the result is false. Throws platform::FileError.
bool runGenerations(OptimiserState& s, RunReporter& reporter,
                    const std::function<bool()>& stop = {});

}  // namespace optimiser
