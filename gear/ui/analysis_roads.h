// The two analysis roads as both programs' menus start them: the road's framed window, the
// dialogue, the calculation and the result pages.
#pragma once

#include "toolkit/program_identity.h"

namespace gear {

// "GEOMETRIE": geometry dialogue, working geometry, geometry pages.
void GeometryRoadFromMenu(toolkit::Program program);
// "GEOMETRIE ET PUISSANCE": both tables and iso6336.don, power dialogue, both ratings, all
// pages.
void FullRoadFromMenu(toolkit::Program program);
// "DONNEES ISO 6336": the dialogue of iso6336.don.
void Iso6336RoadFromMenu();

}  // namespace gear
