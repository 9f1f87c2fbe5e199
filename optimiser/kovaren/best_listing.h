// The best individuals of a gear run on the screens: the numbered listing from which one is
// chosen for re-analysis, and the printed listing.
#pragma once

#include <functional>

#include "gear/calc/gear_data.h"
#include "platform/printer.h"

namespace optimiser {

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
