// Load factors of the rating: dynamic, reliability, face load and transverse load.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// Each factor comes from a table keyed by the quality Q; a quality or tooth type the
// table does not hold leaves the factor as it was (the entry refuses such data).

// Dynamic factor Kv.
double DynamicFactor(const GearData& g);
// Reliability factor Kr.
double ReliabilityFactor(const GearData& g);
// Face load factor Khb.
double FaceLoadFactor(const GearData& g);
// Transverse load factor Kha.
double TransverseLoadFactor(const GearData& g);

}  // namespace gear
