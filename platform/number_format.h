// The two ways the programs write numbers: fixed point v:w:d and the
// exponent notation of width w used by the data files.
#pragma once

#include <string>

namespace platform {

// v rounded to d decimals (no point when d is 0), right-aligned in a
// field of at least w characters.
std::string FormatFixed(double v, int width, int decimals);

// v rounded to at most d decimals, without the zeros that would end its decimals nor a
// point left alone: 2.5, 20, 0.01.
std::string FormatTrimmed(double v, int decimals);

// A blank or "-", one digit, ".", w - 7 digits, "E", the exponent's sign
// and two digits: width 17 writes 20 as " 2.0000000000E+01".
std::string FormatExponent(double v, int width = 17);

}  // namespace platform
