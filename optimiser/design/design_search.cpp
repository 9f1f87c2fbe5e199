// The exact design search on worker threads.
#include "optimiser/design/design_search.h"

#include <algorithm>
#include <cmath>

#include "gear/calc/admissible_values.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "gear/calc/rating_steps.h"
#include "optimiser/design/design_walk.h"
#include "optimiser/design/ranked_list.h"
#include "optimiser/design/search_workers.h"

namespace optimiser {

namespace {

// A design's admissible pressure power worked out before the rest of its rating, from the
// rating's own parts: each material's, kept for the group, and the pair's, kept for the
// current K. It is the PadmH that rating the design gives, to the last bit.
struct PressureParts {
  std::vector<gear::PressureMaterialPart> pinion, wheel;  // by material
  gear::PressurePairPart pair{};

  double power(int material) const {
    return gear::SmallerPower(gear::AdmissiblePressure(pinion[material], pair).P,
                              gear::AdmissiblePressure(wheel[material], pair).P);
  }
};

// A design that fails the pitting power is excluded on it, its bending power not worked out,
// unless its pitting power could still raise the best power the geometry allows.
bool ExcludedOnPitting(double PadmH, const gear::GearData& g, double bestPower) {
  return !(PadmH >= g.Csecu * g.Ptrans) && !(PadmH / g.Csecu > bestPower);
}

}  // namespace

double pinionVolume(const RankedDesign& d) { return gear::PinionVolume(d.mno, d.Z1, d.b); }

bool ranksBefore(const RankedDesign& a, const RankedDesign& b) {
  if (a.score != b.score) return a.score > b.score;
  // Among equal scores the smaller pinion, then the larger margin on the weaker power.
  const double volumeA = pinionVolume(a), volumeB = pinionVolume(b);
  if (volumeA != volumeB) return volumeA < volumeB;
  const double powerA = std::min(a.PadmH, a.PadmF), powerB = std::min(b.PadmH, b.PadmF);
  if (powerA != powerB) return powerA > powerB;
  return a.chromosome < b.chromosome;
}

bool sameToothing(const RankedDesign& a, const RankedDesign& b) {
  return a.Z1 == b.Z1 && a.Z2 == b.Z2 && a.mno == b.mno && a.K == b.K &&
         a.genes.material == b.genes.material && a.indicechlim1 == b.indicechlim1 &&
         a.indicechlim2 == b.indicechlim2;
}

SearchSpace fullSearchSpace(int designMode) {
  // Every value of each gene's bits; a gene the mode has not stays at 0.
  const auto all = [](int width) { return GeneRange{0, (1 << width) - 1}; };
  const GeneWidths& w = geneWidths(designMode);
  return {all(w.k), all(w.z1), all(w.x1), all(w.x2), all(w.module), all(w.material)};
}

SearchInput wholeModeInput(const gear::GearData& start, const ObjectiveSettings& objective,
                           int designMode) {
  SearchInput input;
  input.start = start;
  input.objective = objective;
  input.tables = Tables();
  input.materials = gear::Materials();
  input.space = fullSearchSpace(designMode);
  return input;
}

std::uint64_t designCount(const SearchSpace& s) {
  std::uint64_t n = 1;
  for (const GeneRange& r : {s.k, s.z1, s.x1, s.x2, s.module, s.material})
    n *= static_cast<std::uint64_t>(r.count());
  return n;
}

DesignSearch::DesignSearch(SearchInput input, int threads)
    : SearchThreads(designCount(input.space)), input_(std::move(input)) {
  startWorkers(workers_, input_.start, threads, [this](Worker& w, WalkState& s) { work(w, s); });
}

// The threads use the workers: they end before the workers go.
DesignSearch::~DesignSearch() {
  stop();
  join();
}

void DesignSearch::work(Worker& w, WalkState& s) {
  if (input_.rating == gear::RatingMethod::Iso6336B) return workMethodB(w, s);
  const SearchSpace& space = input_.space;

  // The ranked search's steps for the shared enumeration.
  struct Ranking {
    DesignSearch& search;
    Worker& w;
    WalkState& s;
    PressureParts pressure;
    // Whether the geometry of this K has finite results: asked only of a design that
    // passes both power limits.
    std::optional<bool> geometryDefined;

    void exclude(Limit limit) { ++s.excluded[static_cast<int>(limit)]; }

    void group(const DesignGenes&) {}

    // The material factors depend on the group and the material, not on K: the material
    // part of each material's pressure power is worked out once for the group.
    void material(const DesignGenes& genes) {
      pressure.pinion[genes.material] = gear::PinionPressurePart(w.g);
      pressure.wheel[genes.material] = gear::WheelPressurePart(w.g);
    }

    bool faceWidth(const DesignGenes&) {
      geometryDefined.reset();
      pressure.pair = gear::PressurePair(w.g);
      return true;
    }

    // A design excluded on the pitting power is counted without the rest of its material
    // being put back and rated.
    bool skip(const DesignGenes& genes) {
      if (!ExcludedOnPitting(pressure.power(genes.material), w.g, w.bestPower)) return false;
      exclude(Limit::Pitting);
      return true;
    }

    // A design of the group with its K and material, rated up to the pitting power.
    void design(const DesignGenes& genes) {
      const SearchInput& input = search.input_;
      gear::GearData& g = w.g;
      if (ExcludedOnPitting(g.PadmH, g, w.bestPower)) return exclude(Limit::Pitting);
      const bool pitting = pittingPowerHolds(g);
      gear::AdmissibleRuptureValues(g);
      if (std::isfinite(g.PadmH) && std::isfinite(g.PadmF))
        w.bestPower = std::max(w.bestPower, std::min(g.PadmH, g.PadmF) / g.Csecu);
      if (!pitting) return exclude(Limit::Pitting);
      if (!bendingPowerHolds(g)) return exclude(Limit::Bending);
      if (!geometryDefined) geometryDefined = !gear::UndefinedGeometry(g);
      const std::optional<double> raw = rawScore(g, input.objective);
      if (!*geometryDefined || !gear::RatingDefined(g) || !raw) return exclude(Limit::Undefined);
      ++w.admissible;
      const bool full = w.best.size() == kRankedCount;
      if (full && cannotBeListed(*raw, gear::PinionVolume(g.mno, g.Z1, g.b), w.best.back())) return;
      const RankedDesign d = rankedDesign(g, genes, writtenScore(*raw, input.objective),
                                          chromosomeValue(genes, input.start.designMode));
      if (full && !ranksBefore(d, w.best.back())) return;
      keepRanked(w.best, d, input.onePerToothing);
    }
  };

  Ranking ranking{*this, w, s, {}, {}};
  ranking.pressure.pinion.resize(static_cast<std::size_t>(space.material.last) + 1);
  ranking.pressure.wheel.resize(static_cast<std::size_t>(space.material.last) + 1);
  walkDesigns(input_, w.g, s, ranking);
  w.examined = s.examined;
  w.excluded = s.excluded;
}

SearchResult DesignSearch::result() {
  join();
  SearchResult r;
  for (const std::unique_ptr<Worker>& w : workers_) {
    r.examined += w->examined;
    r.admissible += w->admissible;
    for (int i = 0; i < kLimitCount; ++i) r.excluded[i] += w->excluded[i];
    r.bestPower = std::max(r.bestPower, w->bestPower);
    for (const RankedDesign& d : w->best) keepRanked(r.best, d, input_.onePerToothing);
  }
  r.stopped = r.examined < total();
  return r;
}

SearchResult searchDesigns(const SearchInput& input, int threads) {
  DesignSearch search(input, threads);
  return search.result();
}

}  // namespace optimiser
