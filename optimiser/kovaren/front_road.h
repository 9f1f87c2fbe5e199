// The size-capacity front as the user meets it: the power data, the search with its progress
// line, the chart, then the list of the front's designs to re-analyse.
#pragma once

#include <functional>
#include <string>

#include "optimiser/kovaren/rating_question.h"

namespace optimiser {

// Runs the front road of designMode in the road window titled `title`, the designs rated as
// `rating` says; `showResults` runs the rating chain of the gear record on to the result pages.
void frontSearchRoad(int designMode, const std::string& title, const SearchRating& rating,
                     const std::function<void()>& showResults);

}  // namespace optimiser
