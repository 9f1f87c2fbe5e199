// The analysis of the pair held by the working folder's data files, without a dialogue: the
// file's values, the values given by name over them, the answers no file keeps, the tables,
// the dialogue's checks, then the calculation.
#pragma once

#include <optional>
#include <string>

#include "gear/calc/calc_variant.h"
#include "gear/calc/gear_data.h"
#include "gear/calc/input_overrides.h"
#include "gear/calc/iso6336_result.h"

namespace gear {

// The geometry road (geo.don) or the full road (pui.don, materials and machines).
enum class AnalysisRoad { Geometry, Full };

// Fills g from the road's data file and the overrides, then computes the working geometry
// (geometry road) or the whole rating (full road). The wheel ratio is Z2/Z1. A material of
// index 0 takes the endurance limits given as sigHlim and sigFlim. Returns the French
// message (UTF-8) when the inputs are refused as the dialogue would refuse them: the record
// is then not computed. Throws platform::FileError for a data file or table that cannot be
// read or holds a value out of range (the message names the file, the line and the value).
// With methodB on the full road, iso6336.don is read too, the overrides of its names applied,
// and the pair's method B rating written there.
std::optional<std::string> AnalysePairFromFiles(GearData& g, CalcVariant program, AnalysisRoad road,
                                                const InputOverrides& overrides,
                                                iso6336::Result* methodB = nullptr);

}  // namespace gear
