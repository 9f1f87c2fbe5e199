// The two analysis roads as both programs' menus start them: the road's framed window, the
// dialogue, the calculation and the result pages.
#pragma once

#include "toolkit/program_identity.h"

namespace gear {

// "GEOMETRIE": geometry dialogue, working geometry, geometry pages.
void GeometryRoadFromMenu(toolkit::Program program);
// "GEOMETRIE ET PUISSANCE": both tables, power dialogue, rating, all pages.
void FullRoadFromMenu(toolkit::Program program);

}  // namespace gear
