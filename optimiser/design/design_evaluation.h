// One evaluation of an individual in a gear run: decode, rate, score.
#pragma once

#include <string_view>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_score.h"

namespace optimiser {

// Decodes the bits (bit 1 first) into g by g.designMode, applies the material, runs the
// geometry and every rating step, and returns the score. The record keeps the rated design,
// which the re-analysis of a listed individual relies on.
double evaluateDesign(gear::GearData& g, std::string_view bits, const ObjectiveSettings& objective);

}  // namespace optimiser
