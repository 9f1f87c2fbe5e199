// What becomes of the results: shown on screen, saved to a file, or printed.
#pragma once

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_result.h"

namespace gear {

// resultSet 1: the input data and working geometry pages; 2: those and the power data,
// factors and admissible values pages; the summary page closes either set, followed by the
// two pages of a method B rating when one is given. The menu also draws the teeth in mesh.
// Runs until "Quitter" is chosen. The pages follow the running program (analyser or
// optimiser).
void DisplayMenu(GearData& g, int resultSet, const iso6336::Result* methodB = nullptr);

// The on-screen browser of the full set, page by page; the method B pages follow the
// summary.
void ResultMenu(GearData& g, const iso6336::Result* methodB = nullptr);

// Writes the set to the work file sortie.imp, then prints that file; the menu's screen
// then says where the pages went.
void PrinterMenu(GearData& g, int resultSet, const iso6336::Result* methodB = nullptr);

// Asks a file name (a plain name of the current directory) and writes the set to it, with
// ".geo" (set 1) or ".pui" (set 2) added, then shows the name written. Escape or an empty
// name leaves without saving. Throws FileError.
void SaveResultsToFile(GearData& g, int resultSet, const iso6336::Result* methodB = nullptr);

}  // namespace gear
