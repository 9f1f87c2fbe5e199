// The hard limits of the exact design search checked one design at a time, on the record
// that the gear run's evaluation leaves: the reference that the search must agree with.
#pragma once

#include <optional>

#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/design_score.h"

// The first limit, in their order, that the evaluated design in g fails.
inline std::optional<optimiser::Limit> FirstFailedLimit(const gear::GearData& g,
                                                        const optimiser::ObjectiveSettings& o) {
  using optimiser::Limit;
  if (!optimiser::faceWidthFits(g)) return Limit::FaceWidth;
  if (!optimiser::isRatable(g)) return Limit::Unratable;
  if (auto limit = optimiser::geometryLimit(g)) return limit;
  if (!optimiser::pittingPowerHolds(g)) return Limit::Pitting;
  if (!optimiser::bendingPowerHolds(g)) return Limit::Bending;
  if (gear::UndefinedGeometry(g) || gear::UndefinedRating(g) || !optimiser::rawScore(g, o))
    return Limit::Undefined;
  return std::nullopt;
}
