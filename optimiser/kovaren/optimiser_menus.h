// The optimiser's menus: main, analysis, optimisation and design mode.
#pragma once

namespace optimiser {

void MainMenu();

}  // namespace optimiser
