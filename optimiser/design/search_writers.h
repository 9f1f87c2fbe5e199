// The ranked designs of the exact search and the size-capacity front as the command line
// prints them: text (the screen's columns), CSV and JSON.
#pragma once

#include <string>

#include "optimiser/design/design_front.h"
#include "optimiser/design/design_search.h"

namespace optimiser {

// The CSV header of the ranked designs.
inline constexpr const char* kRankedCsvHeader =
    "rang,Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),PadmH (kW),PadmF (kW),score";

// The first `ranks` designs of the result (all when fewer), in one of the formats "texte"
// (the summary, then the screen's columns), "csv" (one header row) or "json" (the counts
// and an array of designs at full precision). required is Csecu·Ptrans (kW).
std::string rankedDesignsText(const SearchResult& r, int ranks, int designMode, char scoreKind,
                              double seconds, double required);
std::string rankedDesignsCsv(const SearchResult& r, int ranks, int designMode);
std::string rankedDesignsJson(const SearchResult& r, int ranks, int designMode);

// The front as the screen lists it (its summary, the names of the columns, a line a point,
// the smallest design for Ptrans marked ►), or one JSON object: the counts, the rank of the
// smallest design for Ptrans (null when none carries it), the points keyed by the names of
// front.csv's columns at full precision, and the units. Its CSV is writeFrontCsv's.
std::string frontText(const FrontResult& front, const SearchInput& input);
std::string frontJson(const FrontResult& front, const SearchInput& input);

// The lines (UTF-8) of a front without a point: the counts and the limit that excluded the
// most designs.
std::string emptyFrontText(const FrontResult& front, const SearchInput& input);

}  // namespace optimiser
