// Fixed-point and exponent notations of numbers.
#include "platform/number_format.h"

#include <algorithm>
#include <cstdio>

namespace platform {

std::string FormatFixed(double v, int width, int decimals) {
  if (v == 0) v = 0;  // no "-0"
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%*.*f", std::max(width, 0), std::max(decimals, 0), v);
  return buffer;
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
