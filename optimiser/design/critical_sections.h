// The critical sections of the tooth roots a worker has found, kept for the groups that
// share a gear: across the groups of a unit (one pinion tooth count and module) the pinion
// keeps its shift for every wheel shift and each wheel shift comes back for every pinion
// shift, and a gear's critical section reads neither the mating gear nor the tip.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gear/calc/iso6336_rating.h"
#include "gear/calc/iso6336_root.h"

namespace optimiser {

// A memo of gear::iso6336::CriticalSectionOf keyed on the exact bits of its inputs, one for
// each gear. It keeps the sections of one gear (tooth count, module, basic rack) at a time
// and forgets them when another gear is asked.
class CriticalSectionStore final : public gear::iso6336::SectionFinder {
 public:
  std::optional<gear::iso6336::CriticalSection> find(
      int gear, const gear::iso6336::SectionInputs& in) override;

 private:
  struct Found {
    std::uint64_t x;
    std::optional<gear::iso6336::CriticalSection> section;
  };
  struct OfGear {
    std::uint64_t zn = 0, mn = 0, alphan = 0, hfP = 0, rhofP = 0;
    bool any = false;
    std::vector<Found> found;  // by shift, the last found last
  };
  OfGear gears_[2];
};

}  // namespace optimiser
