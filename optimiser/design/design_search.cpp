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

// A factor of the pitting power's bound: finite and far from both ends of the doubles, so
// that a product of a few dozen of them neither overflows nor loses precision below the
// normal numbers.
bool Moderate(double v) { return std::fabs(v) >= 1e-15 && std::fabs(v) <= 1e15; }

// The pitting power of a material and K, worked out as the product of what depends only on
// the material, kHlim (Zn Zl Zr Zv)^2, and what depends only on K, the rest of the
// admissible pressure power. The computed admissible value multiplies and divides the same
// factors in another order: each of at most 40 roundings moves a product of moderate factors
// by a relative 2^-53 at most, so the two agree within a relative 1e-14, and the bound above
// them, 1e-9 higher, is above the computed PadmH. Nothing when a factor is not moderate.
struct PittingBound {
  std::vector<double> pinion, wheel;  // kHlim (Zn Zl Zr Zv)^2 of each material, 0 if not moderate
  double perK = 0;                    // the rest, for the current K; 0 if not moderate
};

double MaterialPart(double kHlim, double Zn, double Zl, double Zr, double Zv) {
  for (double v : {kHlim, Zn, Zl, Zr, Zv})
    if (!Moderate(v)) return 0;
  const double r = Zn * Zl * Zr * Zv;
  return kHlim * r * r;
}

double FaceWidthPart(const gear::GearData& g) {
  const double factors[] = {g.Zw, g.Zh, g.Zpsi, g.Zbeta, g.b,   g.dw1,    g.u,
                            g.Ka, g.Kv, g.Kr,   g.Khb,   g.Kha, g.omega1, 1 + g.u};
  for (double v : factors)
    if (!Moderate(v)) return 0;
  const double ratio = g.Zw / (g.Zh * g.Zpsi * g.Zbeta);
  const double kprod = g.Ka * g.Kv * g.Kr * g.Khb * g.Kha;
  return ratio * ratio * (g.b * g.dw1 * g.u / ((1 + g.u) * kprod)) * 10 * g.dw1 / 2000 * g.omega1 /
         1000;
}

// Whether the bound shows that the material's design fails the pitting power and cannot
// raise the best power the geometry allows, as judging it would find.
bool SurelyFailsPitting(const PittingBound& bound, int material, const gear::GearData& g,
                        double bestPower) {
  const double pinion = bound.pinion[material] * bound.perK;
  const double wheel = bound.wheel[material] * bound.perK;
  if (!Moderate(bound.perK) || !std::isnormal(pinion) || !std::isnormal(wheel)) return false;
  double high = std::min(pinion, wheel);
  high += std::fabs(high) * 1e-9;
  return high < g.Csecu * g.Ptrans && high / g.Csecu <= bestPower;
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
    PittingBound bound;
    // Whether the geometry of this K has finite results: asked only of a design that
    // passes both power limits.
    std::optional<bool> geometryDefined;

    void exclude(Limit limit) { ++s.excluded[static_cast<int>(limit)]; }

    void group(const DesignGenes&) {}

    // The material factors depend on the group and the material, not on K: the material
    // part of each material's pitting bound is worked out once for the group.
    void material(const DesignGenes& genes) {
      const gear::GearData& g = w.g;
      bound.pinion[genes.material] = MaterialPart(g.kHlim1, g.Zn1, g.Zl1, g.Zr1, g.Zv1);
      bound.wheel[genes.material] = MaterialPart(g.kHlim2, g.Zn2, g.Zl2, g.Zr2, g.Zv2);
    }

    bool faceWidth(const DesignGenes&) {
      geometryDefined.reset();
      bound.perK = FaceWidthPart(w.g);
      return true;
    }

    // A design that the bound shows failing the pitting power, below the best power
    // found, is counted as judging it would count it, without rating its material.
    bool skip(const DesignGenes& genes) {
      if (!SurelyFailsPitting(bound, genes.material, w.g, w.bestPower)) return false;
      exclude(Limit::Pitting);
      return true;
    }

    // A design of the group with its K and material, rated up to the pitting power.
    void design(const DesignGenes& genes) {
      const SearchInput& input = search.input_;
      gear::GearData& g = w.g;
      // The bending power is worked out for a design that fails on pitting only when its
      // pitting power could still raise the best power the geometry allows.
      const bool pitting = pittingPowerHolds(g);
      if (!pitting && !(g.PadmH / g.Csecu > w.bestPower)) return exclude(Limit::Pitting);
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
  ranking.bound.pinion.assign(static_cast<std::size_t>(space.material.last) + 1, 0);
  ranking.bound.wheel.assign(static_cast<std::size_t>(space.material.last) + 1, 0);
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
