// Leaving a dialogue with Escape.
#include "toolkit/dialogue_exit.h"

#include <optional>

#include "platform/console.h"
#include "toolkit/prompts.h"

namespace toolkit {

std::string ReadDialogueLine() {
  std::optional<std::string> line = platform::ReadLineOrEscape();
  if (!line) throw DialogueLeft();
  return *line;
}

void WaitForEnterInDialogue() {
  WriteEnterPrompt();
  // The typed text is dropped; only the wait and the throw matter.
  ReadDialogueLine();
}

bool AskYesNoInDialogue() {
  std::optional<bool> answer = AskYesNoOrEscape();
  // Tests for an answer, not its value: false is returned too, and only an empty optional throws.
  if (!answer) throw DialogueLeft();
  return *answer;
}

}  // namespace toolkit
