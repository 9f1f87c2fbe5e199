// Prompts the entry dialogues share: a field asked until its rule accepts it, the refusal
// line, a typed number without default, the refusal of a whole pass and the confirmation.
// Escape at any of them throws toolkit::DialogueLeft.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gear/calc/field_rules.h"

namespace gear {

// AskReal, asked again after a refusal line until the rule accepts the value; a default the
// rule refuses is refused too when kept with Enter. A refused value is not kept: the
// question shows the previous one again. label is code page 437.
void AskField(std::string_view label, int width, int decimals, double& value,
              const FieldRule& rule);

// The toolkit's refusal line for a UTF-8 message, as the checks return it.
void ShowRefusal(std::string_view message);

// Writes label and reads a number from the keyboard (no default), until the typed word is a
// number the rule accepts. label is code page 437.
double AskNumber(std::string_view label, const FieldRule& rule);

// A pass whose values cannot be carried through the road's calculation: with a message, it
// is shown in light red and stays until Enter (Escape leaves the dialogue), and the caller runs the
// pass again with the typed values as defaults. Without one, false.
bool PassRefused(const std::optional<std::string>& message);

// Ends a pass: a line end, "Confirmation (Oui,Non): " in light red, then white again.
// True when the answer is "o" or "O"; any other answer runs the pass again.
bool Confirmed();

}  // namespace gear
