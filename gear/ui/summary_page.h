// The summary page: the pair's main sizes, the checks of its teeth and, after a rating, its
// safety factors against pitting and bending.
#pragma once

#include <string>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/ui/result_pages.h"

namespace gear {

// resultSet 1 writes the sizes and the tooth checks, the geometry road knowing no material;
// resultSet 2 adds the safety factors (on screen after a pause) and judges the tip thickness
// by the steel type.
void ShowSummary(ResultOutput& out, OutputKind kind, const GearData& g, int resultSet);

// The page's warnings on the teeth, in code page 437: a tip too thin or pointed, an undercut
// foot. Empty when both gears pass.
std::vector<std::string> ToothWarnings(const GearData& g, int resultSet);

}  // namespace gear
