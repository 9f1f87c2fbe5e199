// The rating a search was made with, in words (UTF-8): its key in the files scripts read, and
// the lines that name it in the files and lists of a search rated by ISO 6336 method B. A
// search by the simplified rating writes none of them, so that its files stay as they were.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gear/calc/iso6336_input.h"
#include "gear/calc/rating_methods.h"
#include "optimiser/design/design_search.h"

namespace optimiser {

// The name --methode takes: "simplifiee" or "iso6336".
const char* ratingKey(gear::RatingMethod rating);

// "ISO 6336:2019 méthode B", with the edition of the inputs.
std::string methodBName(const gear::iso6336::Input& input);

// The unit of a value of iso6336.don ("mm", "µm", "MPa"), "" for a ratio or a choice.
const char* iso6336Unit(std::string_view name);

// The CSV's last column for method B, named "methode" in the header row and "iso6336" in each
// design's row (with its comma); nothing for the simplified rating.
std::string csvRatingCell(gear::RatingMethod rating, bool header);

// For method B, the lines of the files' headers: the rating with its minimum safety factors
// and how the powers are found, then every value of iso6336.don with its unit; none for the
// simplified rating.
std::vector<std::string> ratingFacts(const SearchInput& input);

}  // namespace optimiser
