// The list of the best designs a ranked search keeps: a rated design as listed, the test that
// turns a design away before its score is written, and the insertion in rank order.
#pragma once

#include <cstdint>
#include <vector>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_search.h"

namespace optimiser {

// The design of the rated record g with its written score.
RankedDesign rankedDesign(const gear::GearData& g, const DesignGenes& genes, double score,
                          std::uint32_t chromosome);

// Whether a design of this computed score and pinion volume surely ranks after the last
// listed design, without writing its score. Writing rounds to a grid and gives a written
// score back unchanged, so it never lifts a score above a written one it does not exceed:
// such a score ties the last one at best and then loses on a larger pinion. A bound above
// the computed score answers for it.
bool cannotBeListed(double raw, double volume, const RankedDesign& last);

// Puts d in its place among the best, at most kRankedCount of them. With one design per
// toothing, d takes the place of its toothing's design when it ranks before it and is left
// out otherwise. Once the list is full its last design only rises, so a toothing pushed out
// of it never has a design that would have to come back.
void keepRanked(std::vector<RankedDesign>& best, const RankedDesign& d, bool onePerToothing);

}  // namespace optimiser
