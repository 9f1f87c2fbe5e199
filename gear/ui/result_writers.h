// The results of a pair as the command line and the saved files give them: the pages as a
// file holds them, and one JSON object of every quantity the pages show.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_result.h"
#include "gear/ui/result_pages.h"

namespace gear {

// The set's pages as a file receives them (resultSet 1: geometry, 2: all), the summary page
// last; with a method B rating, the summary's "ISO 6336 B" column and method B's two pages
// after it. The pages follow the running program (analyser or optimiser).
void WriteResultPages(ResultOutput& out, GearData& g, int resultSet,
                      const iso6336::Result* methodB = nullptr);

// The same pages as the text (UTF-8) of a saved result file.
std::string ResultPagesText(GearData& g, int resultSet, const iso6336::Result* methodB = nullptr);

// The quantities the set's pages show, keyed by the record's field names at full precision
// (angles of the record in radians stay in radians), with the verdicts, the safety factors
// and the warnings, and a "unites" object giving each numeric key's unit. With a method B
// rating, its object "iso6336" too, and the reason among the warnings when the pair lies
// outside the method's domain.
nlohmann::ordered_json ResultJson(const GearData& g, int resultSet,
                                  const iso6336::Result* methodB = nullptr);

}  // namespace gear
