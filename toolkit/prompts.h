// The space-bar, Enter and yes/no prompts, the refusal line and the start-up title screen.
#pragma once

#include <optional>
#include <string_view>

namespace toolkit {

void WaitForSpace(int row);
// At the cursor: the light red "retour chariot pour continuer", then white again.
void WriteEnterPrompt();
// WriteEnterPrompt, then a line read from the keyboard (what is typed is echoed and
// discarded).
void WaitForEnter();
bool AskYesNo();
// AskYesNo, or no answer when Escape is pressed.
std::optional<bool> AskYesNoOrEscape();
// One line in light red at the cursor (code page 437), then the colour it found.
void ShowRefusal(std::string_view cp437);
void ShowTitleScreen();

}  // namespace toolkit
