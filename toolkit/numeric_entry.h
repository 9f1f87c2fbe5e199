// Entry of a real with its current value shown as default, and the
// programs' own decimal reader that no typed line can make fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

struct ParsedReal {
  bool empty = true;  // nothing at all was taken from the text
  double number = 0;
};

ParsedReal ParseReal(std::string_view text);

// Writes label(value): in the current colour, reads a line and stores
// the number it starts with; an empty answer keeps the value. A number
// too large for a real is refused in light red and asked again.
// label is code page 437.
void AskReal(std::string_view label, int width, int decimals, double& value);

// Reads lines until one holds a first word; returns its number, or
// nothing when that word is not a number (the caller asks again).
std::optional<double> ReadNumberLine();

// Reads a line and returns its first character, 0 for an empty line.
char ReadAnswerChar();

}  // namespace toolkit
