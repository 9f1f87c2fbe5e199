// The rating road: the ratings of the pair in the record (the simplified chain into the
// record, and ISO 6336 method B with the inputs of iso6336.don beside it), then the pages of
// all results.
#pragma once

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_input.h"
#include "toolkit/program_identity.h"

namespace gear {

// Method B takes the values of iso6336.don. Throws platform::FileError when it cannot be read
// or holds a refused value.
void RatingChain(GearData& g, toolkit::Program program);
// The same with the values of iso6336.don already read.
void RatingChain(GearData& g, toolkit::Program program, const iso6336::Input& methodBInput);

}  // namespace gear
