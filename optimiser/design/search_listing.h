// The result of the exact design search as text: its summary, the ranked designs in
// columns, and optimum.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimiser/design/design_search.h"

namespace optimiser {

// A count with a blank between groups of three digits: 1 073 741 824.
std::string groupedCount(std::uint64_t n);

// The material column of the files: the row of mat_opt.don, or in the material-choice mode the
// pinion's and the wheel's rows of the material table as the search reads them (an index
// rounded, halves away from zero): "5", "23/16".
std::string materialText(double indicechlim1, double indicechlim2, int row, int designMode);

// The kind of steel of a typeacier answer, in words (UTF-8); nothing for another answer.
const char* steelName(char typeacier);

// The line naming the columns (74 characters, one more than a line: the run window is 75 wide).
std::string rankedHeader();

// One ranked design in the columns of rankedHeader; the material is the row of mat_opt.don
// (modes 1 and 2) or the two rows typed for pinion and wheel (mode 3).
std::string rankedLine(int rank, const RankedDesign& d, int designMode, char scoreKind);

// Of the examined designs, excluded by each limit first: the limit that excluded the largest
// share of the designs that reach it (that pass every limit checked before it); nothing when
// no design was excluded.
std::optional<Limit> mostExcludingLimit(std::uint64_t examined, const LimitCounts& excluded);

// The designs that pass every limit checked before this one.
std::uint64_t designsReaching(std::uint64_t examined, const LimitCounts& excluded, Limit limit);

// The lines above the list (UTF-8): what was examined, in how long, how many
// designs are admissible, whether Escape stopped the search, the rating when it is method B,
// and, when none is admissible, the highest power the geometric limits allow and the most
// excluding limit.
std::vector<std::string> searchSummary(const SearchResult& result, double seconds, double required,
                                       gear::RatingMethod rating);

// The text of optimum.txt (UTF-8, CRLF): what shaped the search (date, mode, objective,
// every input with its unit), the counts, the duration and the status; then the ranked
// designs in right-aligned columns as wide as their longest value, under a line of names
// and a line of units.
std::string optimumText(const SearchResult& result, const SearchInput& input, double seconds,
                        const std::string& date);

// Writes optimumText, dated now, to optimum.txt. Throws platform::FileError.
void writeOptimumFile(const SearchResult& result, const SearchInput& input, double seconds);

}  // namespace optimiser
