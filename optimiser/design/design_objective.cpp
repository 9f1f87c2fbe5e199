// Gear designs as the genetic algorithm's individuals.
#include "optimiser/design/design_objective.h"

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/best_file.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/ga/population.h"

namespace optimiser {

// Rates an individual in two steps that share bits_: writeChromosomeFile only keeps the
// chromosome's text, and score then rates that text on the one gear record. recordBest records
// whatever bits_ holds last, so the individual to record must be passed to writeChromosomeFile
// first.
void DesignObjective::loadTables() { LoadDesignTables(); }

void DesignObjective::writeChromosomeFile(int, const Individual& individual, int lchrom) {
  bits_ = chromosomeFileText(individual, lchrom);
}

double DesignObjective::score(int designMode) {
  gear::Gear().designMode = static_cast<std::uint8_t>(designMode);
  return evaluateDesign(gear::Gear(), bits_, settings_);
}

std::vector<std::string> DesignObjective::recordBest(int designMode) {
  // Without the qualifier the name would find the member function, not the free one.
  optimiser::writeChromosomeFile(designMode, bits_);
  gear::Gear().designMode = static_cast<std::uint8_t>(designMode);
  return optimiser::recordBest(gear::Gear());
}

}  // namespace optimiser
