// Fixed-point and exponent notations of numbers.
#include "platform/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

std::string Printf(const char* format, int width, int decimals, double v) {
  int length = std::snprintf(nullptr, 0, format, width, decimals, v);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, width, decimals, v);
  text.pop_back();
  return text;
}

// True when v lies exactly halfway between two numbers of the given decimals: its exact
// expansion is a 5 right after the last decimal kept, then nothing but zeros.
bool IsDecimalTie(double v, int decimals) {
  std::string exact = Printf("%*.*f", 0, decimals + 60, std::fabs(v));
  std::size_t cut = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
  return exact[cut] == '5' && exact.find_first_not_of('0', cut + 1) == std::string::npos;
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
  return Printf("%*.*f", std::max(width, 0), decimals, v);
}

std::string FormatExponent(double v, int width) {
  if (v == 0) v = 0;
  int digits = std::max(width - 7, 1);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", digits, v);
  std::string text = buffer;
  if (text[0] != '-') text.insert(0, 1, ' ');
  return text;
}

}  // namespace platform
