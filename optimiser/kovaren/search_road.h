// The road of the exact design search: the design mode, what to search (the designs ranked
// by an objective or the size-capacity front), the rating (simplified or ISO 6336 method B),
// the objective dialogue of a gear run, the search with its progress line, then the ranked
// designs to re-analyse.
#pragma once

#include <functional>
#include <string>

#include "optimiser/design/design_decoding.h"

namespace optimiser {

// `showResults` runs the rating chain of the gear record on to the result pages.
void exhaustiveSearch(const std::function<void()>& showResults);

// A design that a search found into the gear record, decoded from its chromosome and given
// its material as a gear run's evaluation does; the power data stay the user's.
void loadFoundDesign(const DesignGenes& genes, int designMode);

// Until chooseRank gives 0: the design of the rank chosen (genesOf tells its genes) loaded
// and shown by showResults, then the road's window titled title again.
void reanalyseChosen(const std::function<int()>& chooseRank,
                     const std::function<DesignGenes(int)>& genesOf, int designMode,
                     const std::string& title, const std::function<void()>& showResults);

// Asks which of the count listed designs to re-analyse, 0 to go back, writing the line
// `before` (code page 437) above each prompt; anything else is refused with the range.
int askRank(int count, const std::string& before);

}  // namespace optimiser
