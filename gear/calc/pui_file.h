// pui.don: the inputs of the power dialogue kept from one run to the next.
#pragma once

#include <cstdint>

#include "gear/calc/calc_variant.h"
#include "gear/calc/gear_data.h"

namespace gear {

// The machining grade of a quality read as a real: rounded, halves away from zero, and 0
// (a grade the power dialogue refuses) when it is no byte, so that a file's 263 does not
// narrow to 7 and pass.
std::uint8_t QualityGrade(double quality);

// Reads the twenty numbers of pui.don: indicechlim1, indicechlim2, Ptrans, Csecu, Z1, the
// wheel field (Z2 or u), x1, x2, mno, alpha, beta, K, N1, H, Rtm, HBroue, Fiab, Q (read as
// a real, then QualityGrade), visc50, visc40. A value out of the range its question accepts
// is refused with the file's line. Throws platform::FileError.
void LoadPuiFile(GearData& g, CalcVariant program);

// Writes them on 18 lines in the exponent notation of width 17: Ptrans, Csecu and Z1 run
// together on the third line, Q is a bare whole number. DOS line ends. Throws
// platform::FileError.
void SavePuiFile(const GearData& g, CalcVariant program);

}  // namespace gear
