// The front as the road lists it (UTF-8): the line naming the columns and one line a point,
// both 80 characters wide, the smallest design for Ptrans marked.
#pragma once

#include <string>
#include <vector>

#include "optimiser/design/design_front.h"

namespace optimiser {

// The marker before the rank of the smallest design that carries Ptrans.
inline constexpr const char* kCarryingMark = "►";

std::string frontHeader();

// Powers in kW, Vol1 in cm³ (cm3: code page 437 has no ³), lengths in mm.
std::string frontLine(int rank, const FrontDesign& d, int designMode, bool carriesPtrans);

// The lines above the list: counts, duration (and the rating, when it is method B), status,
// and the smallest design for Ptrans or that none carries it.
std::vector<std::string> frontSummary(const FrontResult& front, const SearchInput& input);

}  // namespace optimiser
