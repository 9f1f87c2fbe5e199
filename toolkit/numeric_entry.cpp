// Typed numbers: the decimal reader, the entry with a default, and the reading of a line.
#include "toolkit/numeric_entry.h"

#include <charconv>
#include <cmath>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/prompts.h"

namespace toolkit {
namespace {

// The shortest text that reads back as v.
std::string Shortest(double v) {
  if (v == 0) v = 0;  // no "-0"
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

std::string_view WithoutLeadingBlanks(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

// The number read from a line, after its notice when other characters follow it; nothing
// after the refusal of a line that holds no usable number. Empty lines give nothing and
// set empty.
std::optional<double> ReadAnswer(const std::string& line, bool& empty) {
  const TypedNumber typed = ReadTypedNumber(line);
  empty = typed.kind == TypedNumber::Kind::Empty;
  switch (typed.kind) {
    case TypedNumber::Kind::Empty:
      return std::nullopt;
    case TypedNumber::Kind::NotANumber:
      ShowRefusal(kNotANumber);
      return std::nullopt;
    case TypedNumber::Kind::TooLarge:
      ShowRefusal(kTooLarge);
      return std::nullopt;
    case TypedNumber::Kind::Number:
      break;
  }
  if (const auto note = NumberReadNote(line)) ShowRefusal(*note);
  return typed.value;
}

}  // namespace

ParsedReal ParseReal(std::string_view text) {
  std::size_t p = 0;
  double sign = 1, integer_part = 0, fraction = 0;
  auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (at(p) == '-') {
    sign = -1;
    p = 1;
  }
  while (digit(at(p))) integer_part = integer_part * 10 + (at(p++) - '0');
  if (at(p) == '.') {
    ++p;
    double scale = 1;
    while (digit(at(p))) {
      scale *= 10;
      fraction += (at(p++) - '0') / scale;
    }
  }
  return ParsedReal{p == 0, (integer_part + fraction) * sign, p};
}

TypedNumber ReadTypedNumber(std::string_view line) {
  const std::string_view text = WithoutLeadingBlanks(line);
  if (text.empty()) return {};
  const ParsedReal parsed = ParseReal(text);
  // A minus sign or a point alone takes characters but holds no digit: no number either.
  if (text.substr(0, parsed.end).find_first_of("0123456789") == std::string_view::npos) {
    return {TypedNumber::Kind::NotANumber};
  }
  // Hundreds of digits overflow the real: such a value would come back as the next default
  // and could not be written to a data file.
  if (!std::isfinite(parsed.number)) return {TypedNumber::Kind::TooLarge};
  return {TypedNumber::Kind::Number, parsed.number};
}

std::optional<std::string> NumberReadNote(std::string_view line) {
  const std::string_view text = WithoutLeadingBlanks(line);
  const TypedNumber typed = ReadTypedNumber(text);
  if (typed.kind != TypedNumber::Kind::Number) return std::nullopt;
  const std::string_view rest = text.substr(ParseReal(text).end);
  if (rest.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  // French users type a decimal comma, which ends the number.
  return "Nombre lu : " + Shortest(typed.value) +
         platform::Cp437FromUtf8(" - le séparateur décimal est le point");
}

void AskReal(std::string_view label, int width, int decimals, double& value) {
  for (;;) {
    platform::Write(label);
    platform::Write("(");
    platform::Write(platform::FormatFixed(value, width, decimals));
    platform::Write("): ");
    bool empty = false;
    const std::optional<double> typed = ReadAnswer(ReadDialogueLine(), empty);
    if (empty) return;
    if (typed) {
      value = *typed;
      return;
    }
  }
}

std::optional<double> ReadNumberLine() {
  for (;;) {
    bool empty = false;
    const std::optional<double> typed = ReadAnswer(ReadDialogueLine(), empty);
    if (!empty) return typed;
  }
}

char ReadAnswerChar() {
  const std::string line = ReadDialogueLine();
  return line.empty() ? '\0' : line[0];
}

}  // namespace toolkit
