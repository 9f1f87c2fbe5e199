// Rules keyed by the steel type: the row of the per-steel tables and the life curves.
#pragma once

#include <span>

#include "gear/calc/gear_math.h"

namespace gear {

// Row of the per-steel tables for typeacier '1' (through-hardening), '2' (case-hardening)
// and '3' (nitriding); -1 for any other character, which no rule covers.
constexpr int SteelRow(char typeacier) {
  return typeacier >= '1' && typeacier <= '3' ? typeacier - '1' : -1;
}

// One stretch of a life curve, valid up to `limit` load cycles (the limit itself included
// when `inclusive`). The factor is `value` when `exponent` is 0, else (value / NL)^exponent.
struct LifeStretch {
  double limit;
  bool inclusive;
  double value;
  double exponent;
};

// Factor of a life curve at NL load cycles; beyond its last stretch the factor is 1.
inline double LifeFactor(std::span<const LifeStretch> curve, double NL) {
  for (const LifeStretch& s : curve) {
    if (NL < s.limit || (s.inclusive && NL == s.limit)) {
      return s.exponent == 0 ? s.value : Power(s.value / NL, s.exponent);
    }
  }
  return 1;
}

}  // namespace gear
