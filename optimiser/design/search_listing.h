// The result of the exact design search as text: its summary, the ranked designs in
// columns, and optimum.txt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "optimiser/design/design_search.h"

namespace optimiser {

// A count with a blank between groups of three digits: 1 073 741 824.
std::string groupedCount(std::uint64_t n);

// The line naming the columns (73 characters: the run window is 75 wide).
std::string rankedHeader();

// One ranked design in the columns of rankedHeader; the material is the row of mat_opt.don
// (modes 1 and 2) or the two rows typed for pinion and wheel (mode 3).
std::string rankedLine(int rank, const RankedDesign& d, int designMode, char scoreKind);

// The lines above the list (code page 437): what was examined, in how long, how many
// designs are admissible, whether Escape stopped the search, and, when none is admissible,
// the limit that excluded the most.
std::vector<std::string> searchSummary(const SearchResult& result, double seconds, double required);

// Writes optimum.txt (UTF-8): the header line, then one line a design. Throws
// platform::FileError.
void writeOptimumFile(const SearchResult& result, int designMode, char scoreKind);

}  // namespace optimiser
