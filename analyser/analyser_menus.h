// The analyser's main menu and analysis menu.
#pragma once

namespace analyser {

void MainMenu();
void AnalysisMenu();

}  // namespace analyser
