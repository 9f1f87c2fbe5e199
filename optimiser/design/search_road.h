// The road of the exact design search: the design mode, what to search (the designs ranked
// by an objective or the size-capacity front), the objective dialogue of a gear run, the
// search with its progress line, then the ranked designs to re-analyse.
#pragma once

#include <functional>

#include "optimiser/design/design_decoding.h"

namespace optimiser {

// `showResults` runs the rating chain of the gear record on to the result pages.
void exhaustiveSearch(const std::function<void()>& showResults);

// A design that a search found into the gear record, decoded from its chromosome and given
// its material as a gear run's evaluation does; the power data stay the user's.
void loadFoundDesign(const DesignGenes& genes, int designMode);

}  // namespace optimiser
