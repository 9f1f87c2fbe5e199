// The critical sections a worker has found.
#include "optimiser/design/critical_sections.h"

#include <bit>
#include <utility>

namespace optimiser {

std::optional<gear::iso6336::CriticalSection> CriticalSectionStore::find(
    int gear, const gear::iso6336::SectionInputs& in) {
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  OfGear& g = gears_[gear];
  if (!g.any || g.zn != bits(in.zn) || g.mn != bits(in.mn) || g.alphan != bits(in.alphan) ||
      g.hfP != bits(in.hfP) || g.rhofP != bits(in.rhofP)) {
    std::vector<Found> found = std::move(g.found);
    found.clear();
    g = {bits(in.zn),    bits(in.mn), bits(in.alphan), bits(in.hfP),
         bits(in.rhofP), true,        std::move(found)};
  }
  const std::uint64_t x = bits(in.x);
  // From the last found: the pinion asks its shift again and again.
  for (auto it = g.found.rbegin(); it != g.found.rend(); ++it)
    if (it->x == x) return it->section;
  g.found.push_back({x, gear::iso6336::CriticalSectionOf(in)});
  return g.found.back().section;
}

}  // namespace optimiser
