// The reports of a run as lines (UTF-8): the parameters and the statistics of the initial
// population, then after every generation both populations side by side, the statistics and
// the best chromosome. A face shows them or leaves them.
#pragma once

#include <string>
#include <vector>

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

// One line of a report; the population table (its column heads and its members) is the part
// the screens show in green.
struct ReportLine {
  std::string text;
  bool populationTable = false;
};

std::vector<ReportLine> initialReport(const OptimiserState& s);

// The heading line of generation gen: the generation selected from, then the new one.
std::string generationHeading(int gen);

// Report of generation gen, once the statistics of nextPopulation and the generation's best
// chromosome (statistics.bestStrings[gen]) are set.
std::vector<ReportLine> generationReport(const OptimiserState& s, int gen);

}  // namespace optimiser
