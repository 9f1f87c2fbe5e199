// The best individual of every generation of a gear run as meilleur.ind keeps it: its line in
// the file, the record the run's report shows, and the line of the listings.
#pragma once

#include <string>
#include <vector>

#include "gear/calc/gear_data.h"

namespace optimiser {

// One line of meilleur.ind; a column that the run's design mode does not write stays 0.
struct ListedDesign {
  double Z1 = 0, x1 = 0, x2 = 0, mno = 0, mat = 0, K = 0;
};

// Decodes the generation's best individual from the chromosome file of g.designMode into
// g and appends its line to meilleur.ind; returns the lines of its record in the run's
// report (plain ASCII). Throws platform::FileError.
std::vector<std::string> recordBest(gear::GearData& g);

// The line of meilleur.ind for the design in g, by g.designMode (line end included).
std::string bestLine(const gear::GearData& g);

// The line of the listing and of the printed listing (the record in the report has other
// spacing): "Z1  20.00   x1 0.10 ...", with the columns of designMode.
std::string listedText(const ListedDesign& d, int designMode);

// The lines of meilleur.ind read with the columns of designMode. Throws
// platform::FileError.
std::vector<ListedDesign> readBestFile(int designMode);

// Whether a design mode's line holds the second shift, and the material.
bool HasSecondShift(int designMode);
bool HasMaterial(int designMode);

}  // namespace optimiser
