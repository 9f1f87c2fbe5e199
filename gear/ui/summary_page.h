// The summary page: the pair's main sizes, the checks of its teeth and, after a rating, its
// safety factors against pitting and bending.
#pragma once

#include <string>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_result.h"
#include "gear/ui/result_pages.h"

namespace gear {

// resultSet 1 writes the sizes and the tooth checks, the geometry road knowing no material;
// resultSet 2 adds the safety factors (on screen after a pause) and judges the tip thickness
// by the steel type. With a method B rating, its safety factors stand beside them in a
// column headed "ISO 6336 B".
void ShowSummary(ResultOutput& out, OutputKind kind, const GearData& g, int resultSet,
                 const iso6336::Result* methodB = nullptr);

// In the optimiser's re-analysis of a design (RunMode '0'), the two lines that name its
// materials under the required safeties (code page 437): the table and row of each, one row
// of the optimiser's table mat_opt.don for both gears in design modes 1 and 2, rows of the
// analyser's materiau.don in mode 3. The data page's indices cannot say it: a row of
// mat_opt.don there reads as a row of materiau.don. Empty in any other run.
std::vector<std::string> MaterialLines(const GearData& g);

// The page's warnings on the teeth, in code page 437: a tip too thin or pointed, an undercut
// foot. Empty when both gears pass.
std::vector<std::string> ToothWarnings(const GearData& g, int resultSet);

}  // namespace gear
