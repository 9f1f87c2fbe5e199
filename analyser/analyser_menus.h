// The analyser's main menu, analysis menu and end screen.
#pragma once

namespace analyser {

void MainMenu();
void AnalysisMenu();
void EndScreen();

}  // namespace analyser
