// The front as the road lists it: the line naming the columns and one line a point, both at
// most 80 characters (code page 437), the smallest design for Ptrans marked.
#pragma once

#include <string>
#include <vector>

#include "optimiser/design/design_front.h"

namespace optimiser {

// The marker before the rank of the smallest design that carries Ptrans (code page 437 ►).
inline constexpr char kCarryingMark = '\x10';

std::string frontHeader();

// Powers in kW, Vol1 in cm³ (cm3: code page 437 has no ³), lengths in mm.
std::string frontLine(int rank, const FrontDesign& d, int designMode, bool carriesPtrans);

// The lines above the list (code page 437): counts, duration, status, and the smallest
// design for Ptrans or that none carries it.
std::vector<std::string> frontSummary(const FrontResult& front, const SearchInput& input);

}  // namespace optimiser
