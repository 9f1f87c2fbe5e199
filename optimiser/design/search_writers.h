// The ranked designs of the exact search and the size-capacity front as the command line
// prints them: text (the screen's columns), CSV and JSON.
#pragma once

#include <string>

#include "optimiser/design/design_front.h"
#include "optimiser/design/design_search.h"

namespace optimiser {

// The first `ranks` designs of the result (all when fewer), in one of the formats "texte"
// (the summary, then the screen's columns), "csv" (the header row, then a row a design, even
// none; a search by method B adds the column "methode") or "json". required is Csecu·Ptrans
// (kW).
std::string rankedDesignsText(const SearchResult& r, int ranks, int designMode, char scoreKind,
                              double seconds, double required, gear::RatingMethod rating);
std::string rankedDesignsCsv(const SearchResult& r, int ranks, int designMode,
                             gear::RatingMethod rating);

// The JSON of both commands has one shape: {"programme", "version", "commande" (recherche or
// compromis), "mode", "methode" (the rating: "simplifiee" or "iso6336"), "objectif" ("o", "p", or
// null for the front), "poids" (the three weights of the multi-objective score, else null),
// "entrees" (every input by the name --donnee takes, those of iso6336.don too for method B, with
// "unites"), "statut" ("complete", "arretee" or "aucune"), "message" (the summary, UTF-8),
// "comptes" (the designs examined, those kept, and those each limit excluded first),
// "puissance_max" (kW: the highest min(PadmH, PadmF)/Csecu within the geometric limits, or the
// front's largest capacity; null when none), "conceptions" (a design an object keyed by the
// CSV's columns, every value a number at full precision, the material "mat", or "mat1" and
// "mat2" in mode 3), "unites"}; the front adds "rang_pour_Ptrans" (the smallest design that
// carries Ptrans, null when none does). No -0; a value that is not a number is null.
std::string rankedDesignsJson(const SearchResult& r, int ranks, const SearchInput& input,
                              double seconds);

// The front as the screen lists it (its summary, the names of the columns, a line a point,
// the smallest design for Ptrans marked ►), or its JSON. Its CSV is writeFrontCsv's.
std::string frontText(const FrontResult& front, const SearchInput& input);
std::string frontJson(const FrontResult& front, const SearchInput& input);

// The lines (UTF-8) of a front without a point: the counts and the limit that excluded the
// most designs.
std::string emptyFrontText(const FrontResult& front, const SearchInput& input);

}  // namespace optimiser
