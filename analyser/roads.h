// The analyser's two roads below the analysis menu.
#pragma once

namespace analyser {

// Geometry road: entry dialogue, calculation, geometry pages.
void GeometryRoadFromMenu();
// Loads the material table before the full road's dialogue window opens.
void LoadMaterials();
// Full road: machine table, power dialogue, rating chain, all pages.
void FullRoadFromMenu();

}  // namespace analyser
