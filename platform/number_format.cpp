// Fixed-point and exponent notations of numbers.
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace platform {
namespace {

std::string Printf(const char* format, int width, int decimals, double v) {
  int length = std::snprintf(nullptr, 0, format, width, decimals, v);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, width, decimals, v);
  text.pop_back();
  return text;
}

// v with the given decimals in chars_format::fixed or ::scientific, the same digits as
// printf's "%.*f" and "%.*e" (both round the exact binary value, a half to even) but several
// times faster, which counts in the reports of a long run. Empty when v is not finite or does
// not fit.
std::string ToChars(double v, std::chars_format notation, int decimals) {
  if (!std::isfinite(v)) return {};
  char buffer[400];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, v, notation, decimals);
  if (written.ec != std::errc()) return {};
  return std::string(buffer, written.ptr);
}

// True when v lies exactly halfway between two numbers of the given decimals, that is when
// v * 2 * 10^decimals is an odd integer. 5^decimals is odd and v is a binary fraction, so
// this holds exactly when v * 2^(decimals + 1), a scaling without rounding, is an odd
// integer; doubles of 2^53 and above are all even. No decimal expansion is needed, which
// keeps every number of a long report cheap.
bool IsDecimalTie(double v, int decimals) {
  const double scaled = std::ldexp(std::fabs(v), decimals + 1);
  return scaled < 0x1p53 && std::floor(scaled) == scaled && std::fmod(scaled, 2) == 1;
}

}  // namespace

std::string FormatFixed(double v, int width, int decimals) {
  if (v == 0) v = 0;  // no "-0"
  decimals = std::max(decimals, 0);
  // The C library rounds an exact half to even; a half is rounded away from zero here, as
  // anyone reading the page would do it (1.25 with one decimal is 1.3).
  if (std::isfinite(v) && IsDecimalTie(v, decimals))
    v = std::nextafter(v, v > 0 ? std::numeric_limits<double>::infinity()
                                : -std::numeric_limits<double>::infinity());
  std::string text = ToChars(v, std::chars_format::fixed, decimals);
  if (text.empty()) return Printf("%*.*f", std::max(width, 0), decimals, v);
  if (text.size() < static_cast<std::size_t>(std::max(width, 0)))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string FormatExponent(double v, int width) {
  if (v == 0) v = 0;
  int digits = std::max(width - 7, 1);
  std::string text = ToChars(v, std::chars_format::scientific, digits);
  if (text.empty()) {
    text = Printf("%*.*E", 0, digits, v);
  } else {
    text[text.find('e')] = 'E';
  }
  if (text[0] != '-') text.insert(0, 1, ' ');
  return text;
}

}  // namespace platform
