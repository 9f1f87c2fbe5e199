// The staircase of the front: insertion and the points in order.
#include "optimiser/design/front_staircase.h"

#include <algorithm>
#include <iterator>

namespace optimiser {

FrontDesign frontPoint(const gear::GearData& g, const DesignGenes& genes, double capacity,
                       double volume, std::uint32_t chromosome) {
  FrontDesign d;
  d.capacity = capacity;
  d.volume = volume;
  d.aw = g.aw;
  d.Z1 = g.Z1;
  d.Z2 = g.Z2;
  d.x1 = g.x1;
  d.x2 = g.x2;
  d.mno = g.mno;
  d.indicechlim1 = g.indicechlim1;
  d.indicechlim2 = g.indicechlim2;
  d.K = g.K;
  d.b = g.b;
  d.dw1 = g.dw1;
  d.PadmH = g.PadmH;
  d.PadmF = g.PadmF;
  d.chromosome = chromosome;
  d.genes = genes;
  return d;
}

bool dominates(const FrontDesign& a, const FrontDesign& b) {
  if (a.volume == b.volume && a.capacity == b.capacity) return a.chromosome < b.chromosome;
  return a.volume <= b.volume && a.capacity >= b.capacity;
}

bool FrontStaircase::beatenOutright(double volume, double capacity) const {
  // The first point carrying at least this capacity has the smallest volume of those that
  // do; a strict advantage on one side beats the design whatever its chromosome.
  const auto it = points_.lower_bound(capacity);
  if (it == points_.end()) return false;
  const FrontDesign& p = it->second;
  return p.volume < volume || (p.volume == volume && p.capacity > capacity);
}

double FrontStaircase::capacityToReach(double volume) const {
  const auto it =
      std::upper_bound(capacities_.begin(), capacities_.end(), volume,
                       [](double v, const VolumeStep& step) { return v < step.volume; });
  return it == capacities_.begin() ? 0 : std::prev(it)->capacity;
}

void FrontStaircase::eraseStep(double volume) {
  const auto it =
      std::lower_bound(capacities_.begin(), capacities_.end(), volume,
                       [](const VolumeStep& step, double v) { return step.volume < v; });
  if (it != capacities_.end() && it->volume == volume) capacities_.erase(it);
}

void FrontStaircase::setStep(double volume, double capacity) {
  const auto it =
      std::lower_bound(capacities_.begin(), capacities_.end(), volume,
                       [](const VolumeStep& step, double v) { return step.volume < v; });
  if (it != capacities_.end() && it->volume == volume)
    it->capacity = capacity;
  else
    capacities_.insert(it, {volume, capacity});
}

void FrontStaircase::add(const FrontDesign& d) {
  auto it = points_.lower_bound(d.capacity);
  if (it != points_.end() && dominates(it->second, d)) return;
  // Nothing at or above d's capacity beats it. It beats the point of the same capacity, if
  // any (that point has a larger volume, or the same and a larger chromosome), and the
  // points below whose volume is not smaller than d's: those lie just before it.
  if (it != points_.end() && it->second.capacity == d.capacity) {
    eraseStep(it->second.volume);
    it = points_.erase(it);
  }
  auto first = it;
  while (first != points_.begin() && std::prev(first)->second.volume >= d.volume) {
    --first;
    eraseStep(first->second.volume);
  }
  points_.erase(first, it);
  points_.emplace_hint(it, d.capacity, d);
  setStep(d.volume, d.capacity);
}

std::vector<FrontDesign> FrontStaircase::points() const {
  std::vector<FrontDesign> v;
  v.reserve(points_.size());
  for (const auto& [capacity, d] : points_) v.push_back(d);
  return v;
}

}  // namespace optimiser
