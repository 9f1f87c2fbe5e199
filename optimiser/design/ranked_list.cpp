// The ranked search's list of the best designs.
#include "optimiser/design/ranked_list.h"

#include <algorithm>
#include <cmath>

namespace optimiser {
namespace {

// Writing a score moves it by at most half its last written digit: 0.005 with 2 decimals, a
// relative 5e-11 with 11 significant digits. A computed score this far below the last
// listed one cannot be listed, and is not written at all.
double WritingMargin(double score) { return 0.01 + 1e-10 * std::fabs(score); }

}  // namespace

RankedDesign rankedDesign(const gear::GearData& g, const DesignGenes& genes, double score,
                          std::uint32_t chromosome) {
  RankedDesign d;
  d.score = score;
  d.chromosome = chromosome;
  d.genes = genes;
  d.Z1 = g.Z1;
  d.Z2 = g.Z2;
  d.x1 = g.x1;
  d.x2 = g.x2;
  d.mno = g.mno;
  d.K = g.K;
  d.b = g.b;
  d.dw1 = g.dw1;
  d.indicechlim1 = g.indicechlim1;
  d.indicechlim2 = g.indicechlim2;
  d.PadmH = g.PadmH;
  d.PadmF = g.PadmF;
  return d;
}

bool cannotBeListed(double raw, double volume, const RankedDesign& last) {
  if (raw < last.score - WritingMargin(last.score)) return true;
  return raw <= last.score && volume > pinionVolume(last);
}

void keepRanked(std::vector<RankedDesign>& best, const RankedDesign& d, bool onePerToothing) {
  if (onePerToothing) {
    const auto same = std::find_if(best.begin(), best.end(),
                                   [&d](const RankedDesign& k) { return sameToothing(k, d); });
    if (same != best.end()) {
      if (!ranksBefore(d, *same)) return;
      best.erase(same);
    }
  }
  best.insert(std::upper_bound(best.begin(), best.end(), d, ranksBefore), d);
  if (best.size() > kRankedCount) best.pop_back();
}

}  // namespace optimiser
