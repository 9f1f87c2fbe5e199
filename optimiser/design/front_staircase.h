// The front of the designs seen so far, kept as a staircase: sorted by capacity, the volume
// rising with it, so that whether a new design is beaten, and which points it beats, is
// read next to where it would go.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_front.h"

namespace optimiser {

// The design of the rated record g as a point of the front.
FrontDesign frontPoint(const gear::GearData& g, const DesignGenes& genes, double capacity,
                       double volume, std::uint32_t chromosome);

class FrontStaircase {
 public:
  // Adds d unless a point beats it, and removes the points it beats. Logarithmic in the
  // number of points, plus the points removed.
  void add(const FrontDesign& d);
  // Whether a design of this volume and capacity would be beaten by a point, whatever its
  // chromosome: a cheap test before the design is rated in full.
  bool beatenOutright(double volume, double capacity) const;
  // The capacity of the point with the largest volume up to `volume`, 0 when there is none: a
  // design of that volume carrying less is beaten outright.
  double capacityToReach(double volume) const;
  std::size_t size() const { return points_.size(); }
  // The points by capacity, ascending.
  std::vector<FrontDesign> points() const;

 private:
  std::map<double, FrontDesign> points_;  // by capacity: on a staircase no two share one
  // The points' capacities by volume, ascending, no two sharing one: a sorted array, as the
  // searches ask it at every face width and change it seldom.
  struct VolumeStep {
    double volume, capacity;
  };
  std::vector<VolumeStep> capacities_;
  void eraseStep(double volume);
  void setStep(double volume, double capacity);
};

}  // namespace optimiser
