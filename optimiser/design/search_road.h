// The road of the exact design search: the design mode, the objective dialogue of a gear
// run, the search with its progress line, then the ranked designs to re-analyse.
#pragma once

#include <functional>

namespace optimiser {

// `showResults` runs the rating chain of the gear record on to the result pages.
void exhaustiveSearch(const std::function<void()>& showResults);

}  // namespace optimiser
