// The front search on worker threads: the designs walked by the enumeration the ranked search
// uses, each worker keeping its own staircase, merged at the end.
#include "optimiser/design/design_front.h"

#include <algorithm>
#include <cmath>

#include "gear/calc/admissible_values.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "gear/calc/rating_steps.h"
#include "optimiser/design/design_walk.h"
#include "optimiser/design/front_staircase.h"
#include "optimiser/design/search_workers.h"

namespace optimiser {

FrontSearch::FrontSearch(SearchInput input, int threads)
    : SearchThreads(designCount(input.space)), input_(std::move(input)) {
  startWorkers(workers_, input_.start, threads, [this](Worker& w, WalkState& s) { work(w, s); });
}

// The threads use the workers: they end before the workers go.
FrontSearch::~FrontSearch() {
  stop();
  join();
}

void FrontSearch::work(Worker& w, WalkState& s) {
  if (input_.rating == gear::RatingMethod::Iso6336B) return workMethodB(w, s);
  // The front's steps for the shared enumeration: every design that passes the limits is
  // rated in full and offered to the worker's staircase.
  struct Front {
    const SearchInput& input;
    Worker& w;
    WalkState& s;
    double volume = 0;                // Vol1 of the group and K, mm^3
    bool interferenceDefined = true;  // the group's interference values are numbers
    bool geometryDefined = true;      // every geometry result of the group and K is finite

    void exclude(Limit limit) { ++s.excluded[static_cast<int>(limit)]; }

    void group(const DesignGenes&) { interferenceDefined = gear::InterferenceDefined(w.g); }
    void material(const DesignGenes&) {}

    // The overlap and the face-width results belong to the geometry of this K; a design whose
    // geometry is not finite is counted as undefined, one by one, as the ranked search does.
    bool faceWidth(const DesignGenes&) {
      geometryDefined = gear::GeometryDefined(w.g, interferenceDefined);
      volume = gear::PinionVolume(w.g.mno, w.g.Z1, w.g.b);
      return true;
    }

    bool skip(const DesignGenes&) { return false; }

    void design(const DesignGenes& genes) {
      gear::GearData& g = w.g;
      gear::AdmissibleRuptureValues(g);
      const double capacity = std::min(g.PadmH, g.PadmF) / g.Csecu;
      if (!geometryDefined || !gear::RatingDefined(g) || !std::isfinite(capacity) ||
          !std::isfinite(volume))
        return exclude(Limit::Undefined);
      ++w.feasible;
      if (w.front.beatenOutright(volume, capacity)) return;
      w.front.add(
          frontPoint(g, genes, capacity, volume, chromosomeValue(genes, input.start.designMode)));
    }
  };

  Front front{input_, w, s};
  walkDesigns(input_, w.g, s, front);
  w.examined = s.examined;
  w.excluded = s.excluded;
}

FrontResult FrontSearch::result() {
  join();
  FrontResult r;
  FrontStaircase merged;
  for (const std::unique_ptr<Worker>& w : workers_) {
    r.examined += w->examined;
    r.feasible += w->feasible;
    for (int i = 0; i < kLimitCount; ++i) r.excluded[i] += w->excluded[i];
    for (const FrontDesign& d : w->front.points()) merged.add(d);
  }
  r.points = merged.points();
  r.stopped = r.examined < total();
  return r;
}

FrontResult searchFront(const SearchInput& input, int threads) {
  FrontSearch search(input, threads);
  return search.result();
}

const FrontDesign* smallestCarrying(const FrontResult& front, double power) {
  const auto it = std::lower_bound(front.points.begin(), front.points.end(), power,
                                   [](const FrontDesign& d, double p) { return d.capacity < p; });
  return it == front.points.end() ? nullptr : &*it;
}

}  // namespace optimiser
