// The two ratings of one pair: the simplified chain, the programs' own and the default, which
// fills the gear record; and ISO 6336 method B, computed beside it from the same data with
// the inputs of iso6336.don, into a record of its own.
//
// Adding a rating: give it its own result record and a function here that rates the record's
// pair from the same inputs, without touching the record's fields; the faces show it beside
// the simplified one.
#pragma once

#include <optional>
#include <string_view>

#include "gear/calc/calc_variant.h"
#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_input.h"
#include "gear/calc/iso6336_result.h"

namespace gear {

enum class RatingMethod { Simplified, Iso6336B };

// The command line's names: "simplifiee" and "iso6336".
std::optional<RatingMethod> RatingMethodNamed(std::string_view name);

// Rates the pair of g, whose inputs pass the rating's checks, by the simplified chain (into
// g, as RateDesign does) and returns its method B rating. Method B reads the endurance
// limits as given, before the simplified chain clamps them.
iso6336::Result RateBothMethods(GearData& g, CalcVariant program, const iso6336::Input& input);

// The method B rating of a pair already rated by the simplified chain, whose given contact
// endurance limits (daN/mm2) are sigHlim1 and sigHlim2.
iso6336::Result RateMethodB(const GearData& rated, double sigHlim1, double sigHlim2,
                            const iso6336::Input& input);

}  // namespace gear
