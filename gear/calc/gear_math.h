// Angle constants and the small helpers every calculation shares.
#pragma once

#include <cmath>

namespace gear {

// The programs convert degrees with this value of pi, not with M_PI.
inline constexpr double kPi = 3.141592654;
inline constexpr double kHalfPi = 1.570796327;

inline double Radians(double degrees) { return degrees * kPi / 180.0; }
inline double Degrees(double radians) { return radians * 180.0 / kPi; }

inline double Tan(double phi) { return std::sin(phi) / std::cos(phi); }

// Involute function of an angle in radians.
inline double Inv(double phi) { return Tan(phi) - phi; }

// a to the power b for a real exponent, as exp(b ln a).
inline double Power(double a, double b) { return std::exp(b * std::log(a)); }

// Nearest integer, halves away from zero.
inline double RoundHalfAway(double v) { return std::round(v); }

}  // namespace gear
