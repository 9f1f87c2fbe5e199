// The ranked list with one design per toothing, worked out the plain way: every design of the
// space rated on its own by the gear run's evaluation and checked by the reference limits, the
// best of each toothing (Z1, Z2, mno, K, materials) kept in a map, and those bests sorted.
// Its order is written out here: the better score, then the smaller (mno Z1)^2 b, then the
// larger min(PadmH, PadmF), then the chromosome whose bits come first.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "optimiser/design/design_evaluation.h"
#include "support/design_limits_reference.h"
#include "support/search_conditions.h"

namespace reference {

struct ToothingBest {
  std::string bits;
  double score = 0, volume = 0, power = 0;
  double Z1 = 0, Z2 = 0, mno = 0, K = 0;
  int material = 0;
};

inline bool BetterThan(const ToothingBest& a, const ToothingBest& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.volume != b.volume) return a.volume < b.volume;
  if (a.power != b.power) return a.power > b.power;
  return a.bits < b.bits;  // equal lengths: '0' < '1' is the binary order, bit 1 first
}

// The best admissible design of each toothing, best first, at most count of them; admissible
// counts every admissible design.
inline std::vector<ToothingBest> BestOfEachToothing(const optimiser::SearchInput& in, int count,
                                                    std::uint64_t& admissible) {
  const int mode = in.start.designMode;
  using Key = std::tuple<double, double, double, double, int, double, double>;
  std::map<Key, ToothingBest> best;
  admissible = 0;
  optimiser::ForEachDesign(in, [&](const optimiser::DesignGenes& genes) {
    gear::GearData g = in.start;
    const std::string bits = optimiser::chromosomeText(genes, mode);
    const double score = optimiser::evaluateDesign(g, bits, in.objective);
    if (FirstFailedLimit(g, in.objective)) return;
    ++admissible;
    const double diameter = g.mno * g.Z1;
    const ToothingBest d{bits,
                         score,
                         diameter * diameter * g.b,
                         std::min(g.PadmH, g.PadmF),
                         g.Z1,
                         g.Z2,
                         g.mno,
                         g.K,
                         genes.material};
    const Key key{g.Z1, g.Z2, g.mno, g.K, genes.material, g.indicechlim1, g.indicechlim2};
    const auto found = best.find(key);
    if (found == best.end())
      best.emplace(key, d);
    else if (BetterThan(d, found->second))
      found->second = d;
  });
  std::vector<ToothingBest> list;
  for (const auto& [key, d] : best) list.push_back(d);
  std::sort(list.begin(), list.end(), BetterThan);
  if (list.size() > static_cast<std::size_t>(count)) list.resize(count);
  return list;
}

}  // namespace reference
