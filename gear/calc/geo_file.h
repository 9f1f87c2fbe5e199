// geo.don: the geometry inputs kept from one run of the geometry dialogue to the next.
#pragma once

#include "gear/calc/calc_variant.h"
#include "gear/calc/field_list_file.h"
#include "gear/calc/gear_data.h"

namespace gear {

// The field the data files keep for the wheel, with its range: Z2 in the analyser, u in the
// optimiser, which derives Z2 from u and Z1.
FileField WheelFileField(CalcVariant program);

// Reads the nine numbers of geo.don: Z1, the wheel field, x1, x2, mno, alpha, beta, K, N1.
// Throws platform::FileError when the file is missing, holds text that is not a number,
// holds fewer than nine numbers or a value out of its field's range.
void LoadGeoFile(GearData& g, CalcVariant program);

// Writes the same nine numbers, one a line in the exponent notation of width 17, DOS line
// ends. Throws platform::FileError.
void SaveGeoFile(const GearData& g, CalcVariant program);

}  // namespace gear
