// Conversions between double and the 6-byte real.
#include "optimiser/ga/real48.h"

#include <cmath>

namespace optimiser {
namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionLimit = std::uint64_t{1} << kFractionBits;

Real48 pack(int exponent, std::uint64_t fraction, bool negative) {
  Real48 bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  // A fraction below 2^39 leaves the top bit of byte 5 clear, which is where the sign goes.
  for (int i = 1; i <= 5; ++i) bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  if (negative) bytes[5] |= 0x80;
  return bytes;
}

}  // namespace

Real48 encodeReal48(double value) {
  // NaN has no form in this format and is stored as zero.
  if (value == 0 || std::isnan(value)) return Real48{};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return pack(255, kFractionLimit - 1, negative);
  int power;
  // |value| = mantissa * 2^power with mantissa in [0.5, 1), that is (2 * mantissa) * 2^(power-1).
  const double mantissa = std::frexp(std::fabs(value), &power);
  int exponent = power - 1 + kBias;
  // For 6, frexp gives 0.75 and power 3, so the exponent is 131 and the fraction 0.5 * 2^39: 1.5 *
  // 2^2.
  auto fraction = static_cast<std::uint64_t>(std::llround((2 * mantissa - 1) * kFractionLimit));
  if (fraction == kFractionLimit) {  // rounded up to the next power of two
    fraction = 0;
    ++exponent;
  }
  // Tested after the rounding carry, which can lift an exponent of 0 to 1 or push 255 to 256.
  if (exponent < 1) return Real48{};
  if (exponent > 255) return pack(255, kFractionLimit - 1, negative);
  return pack(exponent, fraction, negative);
}

double decodeReal48(const Real48& bytes) {
  if (bytes[0] == 0) return 0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  // Byte 5 brought the sign bit in with the fraction; the mask removes it.
  fraction &= kFractionLimit - 1;
  const double magnitude =
      std::ldexp(1 + static_cast<double>(fraction) / kFractionLimit, bytes[0] - kBias);
  return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace optimiser
