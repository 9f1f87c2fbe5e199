// Fixed-point and exponent notations of numbers.
#include "platform/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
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

// |v| as an odd integer times a power of two, exactly; v is finite and not zero.
struct OddTimesPowerOfTwo {
  std::uint64_t odd;
  int power;
};

OddTimesPowerOfTwo BinaryParts(double v) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(v), &exponent);  // in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int zeros = std::countr_zero(mantissa);
  return {mantissa >> zeros, exponent - 53 + zeros};
}

// The rule of both notations: a number is rounded half away from zero when the exact decimal
// expansion of the double, not a shorter reading of it, stops on a 5 just past the cut. A
// double with decimals is odd · 2^-j, whose expansion is odd · 5^j with j decimals and always
// ends in a 5; a whole double odd · 2^p ends in a 5 followed by p zeros only when 5^(p + 1)
// divides odd, its digits being then odd / 5^p.

// True when v ends in a 5 at decimal place decimals + 1, so that it lies exactly halfway
// between two numbers of the given decimals.
bool IsDecimalTie(double v, int decimals) {
  return v != 0 && std::isfinite(v) && BinaryParts(v).power == -(decimals + 1);
}

// 5^0 to 5^27, the powers of five that fit in 64 bits.
constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 5;
  return powers;
}();

// 5^n, or nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> PowerOfFive(int n) {
  if (n >= static_cast<int>(kPowersOfFive.size())) return std::nullopt;
  return kPowersOfFive[static_cast<std::size_t>(n)];
}

// The significant digits of a number and the power of ten of the first one.
struct DecimalDigits {
  std::string digits;
  int exponent;
};

// The exact expansion of |v| when it has exactly `count` significant digits; printed whole
// (a double has at most 767 of them), for the counts beyond 64-bit integers.
std::optional<DecimalDigits> PrintedExactly(double v, int count) {
  char buffer[800];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                                     std::chars_format::scientific, 780);
  char* e = std::find(buffer, written.ptr, 'e');
  std::string digits = buffer[0] + std::string(buffer + 2, e);
  const std::size_t last = digits.find_last_not_of('0');
  if (last + 1 != static_cast<std::size_t>(count)) return std::nullopt;
  digits.resize(last + 1);
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
  return DecimalDigits{digits, exponent};
}

// The digits of |v| when it lies exactly halfway between two numbers of count - 1 significant
// digits: its exact expansion has `count` significant digits, the last a 5.
std::optional<DecimalDigits> ExactHalf(double v, int count) {
  if (v == 0 || !std::isfinite(v)) return std::nullopt;
  const OddTimesPowerOfTwo parts = BinaryParts(v);
  std::uint64_t digits = 0;
  int shift = 0;  // |v| = digits · 10^shift
  if (parts.power >= 0) {
    const std::optional<std::uint64_t> five = PowerOfFive(parts.power + 1);
    if (!five || parts.odd % *five != 0) return std::nullopt;
    digits = parts.odd / (*five / 5);
    shift = parts.power;
  } else {
    const std::optional<std::uint64_t> five = PowerOfFive(-parts.power);
    if (!five || parts.odd > std::numeric_limits<std::uint64_t>::max() / *five)
      return count >= 20 ? PrintedExactly(v, count) : std::nullopt;  // 20 digits or more here
    digits = parts.odd * *five;
    shift = parts.power;
  }
  std::string text = std::to_string(digits);
  if (static_cast<int>(text.size()) != count) return std::nullopt;
  return DecimalDigits{text, shift + count - 1};
}

// Adds one to the last digit of a numeral, carried leftwards over its 9s and over a point;
// true when the carry runs out of the first digit, which the caller then writes as a 1.
bool AddOneToTheLastDigit(std::string& numeral) {
  for (std::size_t i = numeral.size(); i-- > 0;) {
    if (numeral[i] == '.') continue;
    if (numeral[i] != '9') {
      ++numeral[i];
      return false;
    }
    numeral[i] = '0';
  }
  return true;
}

// The fixed notation of |v| with the given decimals, v being a half of them: its exact
// expansion has one decimal more, a 5, which is dropped and carried to the digit before it.
std::string HalfRoundedUp(double v, int decimals) {
  std::string text = Printf("%*.*f", 0, decimals + 1, std::fabs(v));
  text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (AddOneToTheLastDigit(text)) text.insert(text.begin(), '1');
  return v < 0 ? "-" + text : text;
}

// A half's significant digits rounded away from zero in the same way; a carry out of the
// first digit makes it the next power of ten.
DecimalDigits HalfRoundedUp(DecimalDigits half) {
  half.digits.pop_back();
  if (AddOneToTheLastDigit(half.digits)) {
    half.digits.insert(half.digits.begin(), '1');
    half.digits.pop_back();
    ++half.exponent;
  }
  return half;
}

// The exponent notation of digits d1 d2 ... as " d1.d2...E+xx".
std::string ExponentText(bool negative, const DecimalDigits& number) {
  std::string text = negative ? "-" : " ";
  text += number.digits[0];
  text += '.';
  text.append(number.digits, 1);
  text += number.exponent < 0 ? "E-" : "E+";
  const std::string power = std::to_string(std::abs(number.exponent));
  if (power.size() < 2) text += '0';
  return text + power;
}

}  // namespace

std::string FormatFixed(double v, int width, int decimals) {
  if (v == 0) v = 0;  // no "-0"
  decimals = std::max(decimals, 0);
  // The C library rounds an exact half to even; a half is rounded away from zero here, as
  // anyone reading the page would do it (1.25 with one decimal is 1.3). Its digits are
  // rounded here rather than nudged to the next double, which for a large number may lie
  // beyond the next number shown.
  std::string text = IsDecimalTie(v, decimals) ? HalfRoundedUp(v, decimals)
                                               : ToChars(v, std::chars_format::fixed, decimals);
  if (text.empty()) return Printf("%*.*f", std::max(width, 0), decimals, v);
  if (text.size() < static_cast<std::size_t>(std::max(width, 0)))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string FormatTrimmed(double v, int decimals) {
  std::string text = FormatFixed(v, 1, decimals);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string FormatExponent(double v, int width) {
  if (v == 0) v = 0;
  int digits = std::max(width - 7, 1);
  // The same rule as the fixed notation: 9999992009.25 with ten digits is 9.9999920093E+09.
  if (const std::optional<DecimalDigits> half = ExactHalf(v, digits + 2))
    return ExponentText(v < 0, HalfRoundedUp(*half));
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
