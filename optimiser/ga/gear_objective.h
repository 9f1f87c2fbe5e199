// What a gear run needs from the gear calculation: the genetic algorithm calls these hooks and
// never includes the gear code itself. The optimiser program implements them on the rating chain.
#pragma once

#include <string>
#include <vector>

#include "optimiser/ga/population.h"

namespace optimiser {

class GearObjective {
 public:
  virtual ~GearObjective() = default;

  // At the set-up of every run: the material table materiau.don, the optimiser's tables
  // mat_opt.don and module.don, and the machine table machine.ini. Missing files throw
  // platform::FileError.
  virtual void loadTables() = 0;

  // Before every evaluation, and before recordBest: bits 1..lchrom of the individual into the
  // chromosome file of designMode (chromosomeFileText gives the content).
  virtual void writeChromosomeFile(int designMode, const Individual& individual, int lchrom) = 0;

  // The fitness of the individual whose chromosome file was written last: the design is
  // decoded, rated and scored. Must be a finite number (larger is better; it may be negative).
  virtual double score(int designMode) = 0;

  // After each generation's report, when the chromosome file of designMode holds the
  // generation's best individual: decode it and append it to meilleur.ind; returns the lines
  // that the run's report shows for it.
  virtual std::vector<std::string> recordBest(int designMode) = 0;
};

}  // namespace optimiser
