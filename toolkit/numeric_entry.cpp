// Typed numbers: the decimal reader and the entry with a default.
#include "toolkit/numeric_entry.h"

#include <cmath>

#include "platform/console.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "toolkit/prompts.h"

namespace toolkit {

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
  return ParsedReal{p == 0, (integer_part + fraction) * sign};
}

void AskReal(std::string_view label, int width, int decimals, double& value) {
  for (;;) {
    platform::Write(label);
    platform::Write("(");
    platform::Write(platform::FormatFixed(value, width, decimals));
    platform::Write("): ");
    ParsedReal parsed = ParseReal(platform::ReadLine());
    if (parsed.empty) return;
    // Hundreds of digits overflow the real: such a value would come back as the next
    // default and could not be written to a data file, so it is refused here.
    if (std::isfinite(parsed.number)) {
      value = parsed.number;
      return;
    }
    ShowRefusal("Nombre trop grand");
  }
}

std::optional<double> ReadNumberLine() {
  for (;;) {
    std::string line = platform::ReadLine();
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    std::size_t end = line.find_first_of(" \t", start);
    double value;
    if (platform::ParseNumberToken(line.substr(start, end - start), value)) return value;
    return std::nullopt;
  }
}

char ReadAnswerChar() {
  std::string line = platform::ReadLine();
  return line.empty() ? '\0' : line[0];
}

}  // namespace toolkit
