// Typed numbers: the decimal reader and the entry with a default.
#include "toolkit/numeric_entry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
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

// A word written like a number whose value no real can hold ("1e400").
bool TooLargeForAReal(const std::string& word) {
  if (word.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isinf(value);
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

std::optional<std::string> NumberReadNote(std::string_view line) {
  const ParsedReal parsed = ParseReal(line);
  if (parsed.empty) return std::nullopt;
  const std::string_view rest = line.substr(parsed.end);
  if (rest.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  std::string note = "Nombre lu : " + Shortest(parsed.number);
  // French users type a decimal comma, which ends the number.
  if (rest.front() == ',') note += platform::Cp437FromUtf8(" - le séparateur décimal est le point");
  return note;
}

void AskReal(std::string_view label, int width, int decimals, double& value) {
  for (;;) {
    platform::Write(label);
    platform::Write("(");
    platform::Write(platform::FormatFixed(value, width, decimals));
    platform::Write("): ");
    const std::string line = platform::ReadLine();
    const ParsedReal parsed = ParseReal(line);
    if (parsed.empty) return;
    // Hundreds of digits overflow the real: such a value would come back as the next
    // default and could not be written to a data file, so it is refused here.
    if (std::isfinite(parsed.number)) {
      value = parsed.number;
      if (const auto note = NumberReadNote(line)) ShowRefusal(*note);
      return;
    }
    ShowRefusal(kTooLarge);
  }
}

NumberWord ReadNumberLine() {
  for (;;) {
    const std::string line = platform::ReadLine();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    const std::size_t end = line.find_first_of(" \t", start);
    const std::string word = line.substr(start, end - start);
    double value;
    if (platform::ParseNumberToken(word, value)) return {NumberWord::Kind::Number, value};
    if (TooLargeForAReal(word)) return {NumberWord::Kind::TooLarge};
    return {NumberWord::Kind::NotANumber};
  }
}

char ReadAnswerChar() {
  std::string line = platform::ReadLine();
  return line.empty() ? '\0' : line[0];
}

}  // namespace toolkit
