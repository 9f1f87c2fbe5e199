// Prompts the entry dialogues share.
#include "gear/ui/entry_prompts.h"

#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"

namespace gear {

// Puts the dialogues' questions and checks the answers against a FieldRule, whose Refusal gives
// either nothing or the message to show. Both asking loops end only on an accepted value, while
// the two pass-level functions return a bool that decides whether the caller's loop runs again.
void AskField(std::string_view label, int width, int decimals, double& value,
              const FieldRule& rule) {
  for (;;) {
    // Reset from value on each round: with kTeeth and a default of 20, typing 0 is refused and 20
    // is offered again.
    double typed = value;
    toolkit::AskReal(label, width, decimals, typed);
    const std::optional<std::string_view> refusal = rule.Refusal(typed);
    if (!refusal) {
      value = typed;
      return;
    }
    ShowRefusal(*refusal);
  }
}

void ShowRefusal(std::string_view message) {
  toolkit::ShowRefusal(platform::Cp437FromUtf8(message));
}

double AskNumber(std::string_view label, const FieldRule& rule) {
  for (;;) {
    platform::Write(label);
    const std::optional<double> typed = toolkit::ReadNumberLine();
    if (!typed) continue;
    const std::optional<std::string_view> refusal = rule.Refusal(*typed);
    if (!refusal) return *typed;
    ShowRefusal(*refusal);
  }
}

// True short-circuits GeometryEntry's loop condition, so a refused pass never reaches Confirmed.
bool PassRefused(const std::optional<std::string>& message) {
  if (!message) return false;
  platform::WriteLine();
  ShowRefusal(*message);
  toolkit::WaitForEnterInDialogue();
  return true;
}

bool Confirmed() {
  platform::WriteLine();
  platform::TextColor(toolkit::kLightRed);
  platform::Write("Confirmation (Oui,Non): ");
  platform::TextColor(toolkit::kWhite);
  const char answer = toolkit::ReadAnswerChar();
  return answer == 'o' || answer == 'O';
}

}  // namespace gear
