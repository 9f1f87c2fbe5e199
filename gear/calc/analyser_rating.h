// The analyser's rating of a pair that the optimiser rated: the optimiser works out the form
// and stress-correction factors analytically and takes the typed ratio u for pitting, the
// analyser reads the factors from its charts and takes the ratio of the teeth Z2/Z1. The two
// are kept apart; this gives the analyser's admissible powers beside the optimiser's.
#pragma once

#include <optional>
#include <string>

#include "gear/calc/gear_data.h"

namespace gear {

struct AnalyserPowers {
  double PadmH = 0, PadmF = 0;         // kW
  std::optional<std::string> refusal;  // why the analyser cannot rate the pair (UTF-8)
};

// Rates a copy of the optimiser's rated record with the analyser's calculation.
AnalyserPowers RateAsAnalyser(const GearData& rated);

}  // namespace gear
