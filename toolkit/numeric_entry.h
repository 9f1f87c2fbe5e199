// Entry of a real with its current value shown as default, and the
// programs' own decimal reader that no typed line can make fail.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// The refusal of a typed number too large for a real, at every prompt.
inline constexpr std::string_view kTooLarge = "Nombre trop grand";

struct ParsedReal {
  bool empty = true;  // nothing at all was taken from the text
  double number = 0;
  std::size_t end = 0;  // characters taken from the text
};

ParsedReal ParseReal(std::string_view text);

// Writes label(value): in the current colour, reads a line and stores
// the number it starts with; an empty answer keeps the value. A number
// too large for a real is refused in light red and asked again. When
// other characters follow the number (a decimal comma, a unit), one light
// red line tells which number was read. label is code page 437.
void AskReal(std::string_view label, int width, int decimals, double& value);

// The note AskReal shows for a line that goes on after its number (code
// page 437), or nothing when only blanks follow it.
std::optional<std::string> NumberReadNote(std::string_view line);

// The first word of a typed line, read like a number of a data file.
struct NumberWord {
  enum class Kind { Number, TooLarge, NotANumber };
  Kind kind;
  double value = 0;  // for Kind::Number
};

// Reads lines until one holds a first word, and tells what that word is.
NumberWord ReadNumberLine();

// Reads a line and returns its first character, 0 for an empty line.
char ReadAnswerChar();

}  // namespace toolkit
