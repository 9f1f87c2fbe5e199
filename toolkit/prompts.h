// The space-bar prompt, the yes/no prompt and the start-up title screen.
#pragma once

namespace toolkit {

void WaitForSpace(int row);
bool AskYesNo();
void ShowTitleScreen();

}  // namespace toolkit
