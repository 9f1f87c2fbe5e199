// The front search on worker threads: the designs grouped as the ranked search groups them,
// each worker keeping its own staircase, merged at the end.
#include "optimiser/design/design_front.h"

#include <algorithm>
#include <cmath>

#include "gear/calc/admissible_values.h"
#include "gear/calc/gear_math.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "gear/calc/rating_steps.h"
#include "optimiser/design/front_staircase.h"

namespace optimiser {

// One thread's share: its own gear record and its own front.
struct FrontSearch::Worker {
  gear::GearData g;
  std::uint64_t examined = 0, feasible = 0, published = 0;
  LimitCounts excluded{};
  FrontStaircase front;
};

namespace {

constexpr gear::CalcVariant kOptimiser = gear::CalcVariant::Optimiser;

FrontDesign Point(const gear::GearData& g, const DesignGenes& genes, double capacity, double volume,
                  std::uint32_t chromosome) {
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

}  // namespace

FrontSearch::FrontSearch(SearchInput input, int threads)
    : input_(std::move(input)), total_(designCount(input_.space)) {
  threads = std::max(threads, 1);
  running_ = threads;
  for (int i = 0; i < threads; ++i) {
    workers_.push_back(std::make_unique<Worker>());
    workers_.back()->g = input_.start;
    workers_.back()->g.RunMode = '2';
  }
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this, i] { work(*workers_[i]); });
}

FrontSearch::~FrontSearch() {
  stop();
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
}

bool FrontSearch::finished() const { return running_.load() == 0; }

bool FrontSearch::waitFor(std::chrono::milliseconds time) {
  std::unique_lock<std::mutex> lock(done_mutex_);
  return done_.wait_for(lock, time, [this] { return finished(); });
}

void FrontSearch::work(Worker& w) {
  const SearchSpace& space = input_.space;
  const int mode = input_.start.designMode;
  const bool hasMaterial = mode != 3;
  const std::uint64_t materials = static_cast<std::uint64_t>(space.material.count());
  gear::GearData& g = w.g;
  auto exclude = [&w](Limit limit, std::uint64_t n) { w.excluded[static_cast<int>(limit)] += n; };

  // One pinion tooth count, module and pair of shifts with every K that fits and every
  // material: the geometry and tooth factors once for the group, the face-width factors
  // once per K, only the material's steps per design.
  const auto searchGroup = [&](DesignGenes genes, const std::vector<int>& fitting) {
    if (fitting.empty()) return;
    const std::uint64_t rated = fitting.size() * materials;
    genes.k = fitting.front();
    genes.material = space.material.first;
    setDesign(g, genes, input_.tables);
    applyMaterial(g, input_.tables, input_.materials);
    gear::GeometryCalculation(g, kOptimiser);
    if (!isRatableCalculated(g)) return exclude(Limit::Unratable, rated);
    if (const std::optional<Limit> limit = geometryLimit(g)) return exclude(*limit, rated);
    gear::RateToothShape(g, kOptimiser);
    const double tanBetaw = gear::Tan(g.betaw);
    const double pinion = g.mno * g.Z1;
    for (int k : fitting) {
      genes.k = k;
      setFaceWidthGene(g, k);
      gear::FaceWidthAndOverlap(g, tanBetaw);
      gear::RateFaceWidth(g);
      // The overlap and the face-width results belong to the geometry of this K.
      if (gear::UndefinedGeometry(g)) {
        exclude(Limit::Undefined, materials);
        continue;
      }
      const double volume = pinion * pinion * g.b;
      for (int m = space.material.first; m <= space.material.last; ++m) {
        genes.material = m;
        if (hasMaterial) chooseOptMaterial(g, m, input_.tables);
        applyMaterial(g, input_.tables, input_.materials);
        gear::RateMaterialFactors(g);
        gear::AdmissiblePressureValues(g);
        gear::AdmissibleRuptureValues(g);
        const double capacity = std::min(g.PadmH, g.PadmF) / g.Csecu;
        if (gear::UndefinedRating(g) || !std::isfinite(capacity) || !std::isfinite(volume)) {
          exclude(Limit::Undefined, 1);
          continue;
        }
        ++w.feasible;
        if (w.front.beatenOutright(volume, capacity)) continue;
        w.front.add(Point(g, genes, capacity, volume, chromosomeValue(genes, mode)));
      }
    }
  };

  const int units = space.z1.count() * space.module.count();
  const std::uint64_t perGroup = static_cast<std::uint64_t>(space.k.count()) * materials;
  for (int unit; !stop_.load(std::memory_order_relaxed) && (unit = next_unit_++) < units;) {
    DesignGenes genes;
    genes.z1 = space.z1.first + unit % space.z1.count();
    genes.module = space.module.first + unit / space.z1.count();
    // The face width needs only K and the module.
    std::vector<int> fitting;
    for (int k = space.k.first; k <= space.k.last; ++k) {
      genes.k = k;
      setDesign(g, genes, input_.tables);
      if (faceWidthFits(g)) fitting.push_back(k);
    }
    const std::uint64_t tooWide = (space.k.count() - fitting.size()) * materials;
    for (genes.x1 = space.x1.first; genes.x1 <= space.x1.last; ++genes.x1) {
      if (stop_.load(std::memory_order_relaxed)) break;
      for (genes.x2 = space.x2.first; genes.x2 <= space.x2.last; ++genes.x2) {
        exclude(Limit::FaceWidth, tooWide);
        searchGroup(genes, fitting);
        w.examined += perGroup;
      }
      progress_.fetch_add(w.examined - w.published, std::memory_order_relaxed);
      w.published = w.examined;
    }
  }
  std::lock_guard<std::mutex> lock(done_mutex_);
  if (--running_ == 0) done_.notify_all();
}

FrontResult FrontSearch::result() {
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  FrontResult r;
  FrontStaircase merged;
  for (const std::unique_ptr<Worker>& w : workers_) {
    r.examined += w->examined;
    r.feasible += w->feasible;
    for (int i = 0; i < kLimitCount; ++i) r.excluded[i] += w->excluded[i];
    for (const FrontDesign& d : w->front.points()) merged.add(d);
  }
  r.points = merged.points();
  r.stopped = r.examined < total_;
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
