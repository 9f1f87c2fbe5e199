// The best individual of every generation of a gear run: its line in meilleur.ind, the
// numbered listing from which one is chosen for re-analysis, and the printed listing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gear/calc/gear_data.h"
#include "platform/printer.h"

namespace optimiser {

// One line of meilleur.ind; a column that the run's design mode does not write stays 0.
struct ListedDesign {
  double Z1 = 0, x1 = 0, x2 = 0, mno = 0, mat = 0, K = 0;
};

// Decodes the generation's best individual from the chromosome file of g.designMode into
// g, shows it and appends its line to meilleur.ind. Throws platform::FileError.
void recordBest(gear::GearData& g);

// The line of meilleur.ind for the design in g, by g.designMode (line end included).
std::string bestLine(const gear::GearData& g);

// The line of the listing and of the printed listing (the record on the screen has other
// spacing): "Z1  20.00   x1 0.10 ...", with the columns of designMode.
std::string listedText(const ListedDesign& d, int designMode);

// The lines of meilleur.ind read with the columns of designMode. Throws
// platform::FileError.
std::vector<ListedDesign> readBestFile(int designMode);

// Lists meilleur.ind in the window, pausing for Enter before a line would scroll off unseen,
// and asks for a line number; a chosen line is copied into g and its number returned, 0 (or
// one past the last line) returns 0.
int chooseListed(gear::GearData& g);

// Re-analyses listed individuals until 0 is chosen: each chosen design, with its whole
// material, runs through `showResults` (the rating chain ending on the result pages) with
// RunMode '0'. A design whose pages could not show every value is refused with a message
// naming the value, and the list comes back.
void reanalyseBest(gear::GearData& g, const std::function<void()>& showResults);

// Writes meilleu.ind, headed by the mode and the form of the objective, and prints it;
// returns where it went.
// designMode 0 (no gear run since start-up) lists nothing under a title that says so.
// Throws platform::FileError.
platform::PrintedTo printListing(int designMode, char scoreKind);

}  // namespace optimiser
