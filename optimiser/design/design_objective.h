// The gear objective of the genetic algorithm: each individual rated as a gear design of the
// run's design mode, on the program's one gear record.
#pragma once

#include <string>
#include <vector>

#include "optimiser/design/design_score.h"
#include "optimiser/ga/gear_objective.h"

namespace optimiser {

class DesignObjective : public GearObjective {
 public:
  void loadTables() override;
  // Keeps the bits for the evaluation that follows; the chromosome file itself is written
  // only when something reads it (the record of the generation's best), so that it holds the
  // same individual as if it had been written before every evaluation.
  void writeChromosomeFile(int designMode, const Individual& individual, int lchrom) override;
  double score(int designMode) override;
  std::vector<std::string> recordBest(int designMode) override;

  // The objective of the run: fixed by the objective dialogue or by the command line (the
  // power data are in the record).
  const ObjectiveSettings& settings() const { return settings_; }
  ObjectiveSettings& settings() { return settings_; }
  void setSettings(const ObjectiveSettings& settings) { settings_ = settings; }

 private:
  ObjectiveSettings settings_;
  std::string bits_;
};

}  // namespace optimiser
