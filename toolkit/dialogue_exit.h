// Leaving a dialogue with Escape: the line reader of dialogue prompts and the signal it
// raises, which the road runner catches so that the menu that started the road comes back.
#pragma once

#include <exception>
#include <string>

namespace toolkit {

// Escape was pressed at a prompt of a dialogue. Nothing the dialogue asked is kept: its data
// file is written only after its confirmation, which Escape never reaches.
class DialogueLeft : public std::exception {
 public:
  const char* what() const noexcept override { return "dialogue left with Escape"; }
};

// One echoed line typed at a dialogue prompt (code page 437); Escape throws DialogueLeft.
std::string ReadDialogueLine();

// "retour chariot pour continuer" in light red, then a line read; Escape throws DialogueLeft.
void WaitForEnterInDialogue();

// AskYesNo's " (O/N) ?" answered by O or N; Escape throws DialogueLeft.
bool AskYesNoInDialogue();

}  // namespace toolkit
