// The ranked designs of the exact search as the command line prints them: text (the
// screen's columns), CSV and JSON.
#pragma once

#include <string>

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

}  // namespace optimiser
