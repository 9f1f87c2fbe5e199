// Entry of a real with its current value shown as default, the programs' own decimal reader,
// and the one way every numeric prompt of both programs reads a typed line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// The refusals of a typed line at every numeric prompt (code page 437 and ASCII alike).
inline constexpr std::string_view kTooLarge = "Nombre trop grand";
inline constexpr std::string_view kNotANumber = "Ce n'est pas un nombre";

struct ParsedReal {
  bool empty = true;  // nothing at all was taken from the text
  double number = 0;
  std::size_t end = 0;  // characters taken from the text
};

ParsedReal ParseReal(std::string_view text);

// What a typed line holds, read by ParseReal after the blanks that begin it: a line of
// blanks is Empty; a line whose start holds no digit (abc, +5, a sign or a point alone) is
// NotANumber; a number no real can hold is TooLarge.
struct TypedNumber {
  enum class Kind { Empty, Number, NotANumber, TooLarge };
  Kind kind = Kind::Empty;
  double value = 0;  // for Kind::Number
};
TypedNumber ReadTypedNumber(std::string_view line);

// The notice for a line whose number is followed by other characters (a decimal comma, a
// unit), code page 437; nothing when only blanks follow it or no number was read.
std::optional<std::string> NumberReadNote(std::string_view line);

// Writes label(value): in the current colour, reads a line and stores its number; an empty
// answer keeps the value. Text that is not a number and a number too large for a real are
// refused in light red and the question comes again; a number followed by other characters
// is taken with a light red notice naming it. Escape throws DialogueLeft. label is code
// page 437.
void AskReal(std::string_view label, int width, int decimals, double& value);

// A number typed at a prompt that shows no default: empty lines are skipped, and the answer
// is read, noticed and refused as by AskReal. Nothing on a refusal: the caller asks the same
// question again. Escape throws DialogueLeft.
std::optional<double> ReadNumberLine();

// Reads a dialogue line and returns its first character, 0 for an empty line. Escape throws
// DialogueLeft.
char ReadAnswerChar();

}  // namespace toolkit
