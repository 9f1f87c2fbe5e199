// The ISO 6336 method B rating as the command line's JSON gives it: one object of every
// quantity the rating reports, with their units.
#pragma once

#include <nlohmann/json.hpp>

#include "gear/calc/iso6336_result.h"

namespace gear {

// Keys Ft, v, Kv ... SF2, the intermediate geometry (zn1 ... N) and edition, in that order,
// then "unites" with each key's unit. Angles in radians. Outside the method's geometry every
// value but the edition is null.
nlohmann::ordered_json Iso6336Json(const iso6336::Result& r);

}  // namespace gear
