// The results of a pair as the command line and the saved files give them: the pages as a
// file holds them, and one JSON object of every quantity the pages show.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "gear/calc/gear_data.h"
#include "gear/ui/result_pages.h"

namespace gear {

// The set's pages as a file receives them (resultSet 1: geometry, 2: all), the summary page
// last. The pages follow the running program (analyser or optimiser).
void WriteResultPages(ResultOutput& out, GearData& g, int resultSet);

// The same pages as the text (UTF-8) of a saved result file.
std::string ResultPagesText(GearData& g, int resultSet);

// The quantities the set's pages show, keyed by the record's field names at full precision
// (angles of the record in radians stay in radians), with the verdicts, the safety factors
// and the warnings, and a "unites" object giving each numeric key's unit.
nlohmann::ordered_json ResultJson(const GearData& g, int resultSet);

}  // namespace gear
