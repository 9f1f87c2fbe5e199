// The 6-byte real of the binary statistics file: byte 0 the exponent e, bytes 1 to 5 a 39-bit
// fraction f (byte 1 least significant) with the sign in the top bit of byte 5; the value is
// 0 when e is 0, otherwise (-1)^sign * (1 + f / 2^39) * 2^(e - 129).
#pragma once

#include <array>
#include <cstdint>

namespace optimiser {

using Real48 = std::array<std::uint8_t, 6>;

// The nearest 6-byte real. Zero (also negative zero) and values too small for the format are
// all-zero bytes; values too large for it become the largest real of their sign.
Real48 encodeReal48(double value);
double decodeReal48(const Real48& bytes);

}  // namespace optimiser
