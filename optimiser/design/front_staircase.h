// The front of the designs seen so far, kept as a staircase: sorted by capacity, the volume
// rising with it, so that whether a new design is beaten, and which points it beats, is
// read next to where it would go.
#pragma once

#include <map>
#include <vector>

#include "optimiser/design/design_front.h"

namespace optimiser {

class FrontStaircase {
 public:
  // Adds d unless a point beats it, and removes the points it beats. Logarithmic in the
  // number of points, plus the points removed.
  void add(const FrontDesign& d);
  // Whether a design of this volume and capacity would be beaten by a point, whatever its
  // chromosome: a cheap test before the design is rated in full.
  bool beatenOutright(double volume, double capacity) const;
  std::size_t size() const { return points_.size(); }
  // The points by capacity, ascending.
  std::vector<FrontDesign> points() const;

 private:
  std::map<double, FrontDesign> points_;  // by capacity: on a staircase no two share one
};

}  // namespace optimiser
