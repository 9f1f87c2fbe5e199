// What each worker thread of the exact searches keeps: its own gear record and what it found,
// the designs taken a unit at a time as the shared enumeration hands them out.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/front_staircase.h"

namespace optimiser {

struct DesignSearch::Worker {
  gear::GearData g;
  std::uint64_t examined = 0, admissible = 0;
  LimitCounts excluded{};
  double bestPower = -std::numeric_limits<double>::infinity();
  std::vector<RankedDesign> best;
};

struct FrontSearch::Worker {
  gear::GearData g;
  std::uint64_t examined = 0, feasible = 0;
  LimitCounts excluded{};
  FrontStaircase front;
};

}  // namespace optimiser
