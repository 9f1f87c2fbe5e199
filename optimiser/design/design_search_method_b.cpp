// The ranked search rated by ISO 6336 method B: a design is admissible when it passes the
// geometry's limits and carries Ptrans with SH1, SH2 >= sqrt(Csecu) and SF1, SF2 >= Csecu;
// its score reads, for PadmH and PadmF, Csecu times the powers it carries with those
// minimums, so that PadmH >= Csecu Ptrans says what SH >= sqrt(Csecu) at Ptrans says.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>

#include "gear/calc/gear_data.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/design_walk.h"
#include "optimiser/design/method_b_stages.h"
#include "optimiser/design/ranked_list.h"
#include "optimiser/design/search_workers.h"

namespace optimiser {

void DesignSearch::workMethodB(Worker& w, WalkState& s) {
  // The steps of the ranked search for the shared enumeration. The powers a design carries
  // take a search on the power each: they are sought only for a design that may be listed
  // or may raise the best power the geometry allows; a design carries every power below one
  // it carries and none above one it does not.
  struct Ranking {
    const SearchInput& input;
    Worker& w;
    WalkState& s;
    std::atomic<double>& bestFound;
    MethodBStages stages;
    // Whether the geometry of this K has finite results: asked only of a design that
    // reaches both minimums.
    std::optional<bool> geometryDefined;

    void exclude(Limit limit) { ++s.excluded[static_cast<int>(limit)]; }
    int index(const DesignGenes& genes) const {
      return genes.material - input.space.material.first;
    }

    void group(const DesignGenes&) { stages.rateToothShape(w.g); }
    void material(const DesignGenes& genes) { stages.rateMaterial(w.g, index(genes)); }
    bool faceWidth(const DesignGenes&) {
      geometryDefined.reset();
      stages.rateFaceWidth(w.g);
      return true;
    }
    bool skip(const DesignGenes&) { return false; }

    // The best power found by any worker: what a design must pass to raise the result's.
    double bestPower() const {
      return std::max(w.bestPower, bestFound.load(std::memory_order_relaxed));
    }
    void raiseBestPower(double capacity) {
      w.bestPower = std::max(w.bestPower, capacity);
      double found = bestFound.load(std::memory_order_relaxed);
      while (found < capacity && !bestFound.compare_exchange_weak(found, capacity)) {
      }
    }

    // The units of the largest designs are walked first until one carries Ptrans: the
    // smaller designs that do not carry it cannot then raise the best power, and are not
    // rated at it; the smallest first after that, whose scores fill the list soonest.
    bool fromLargest() const { return !(bestPower() >= w.g.Ptrans); }

    // Whether the design's capacity may be above the best power found, given whether it
    // carries Ptrans: when Ptrans does not tell, the design is rated at the best power.
    bool mayRaiseBestPower(int material, bool carried, double P) {
      const double best = bestPower();
      if (!std::isfinite(best) || (carried && best < P)) return true;
      if ((!carried && best >= P) || (carried && best == P)) return carried;
      return !stages.surelyFailsPitting(material, best) &&
             stages.checksAt(material, best).carried();
    }

    // Whether a design that carries P cannot be listed by the powers its searches surely
    // reach: each search's first check beyond P, where it is carried (the search then ends
    // there or above), else P. The score falls as either power rises above Csecu Ptrans, so
    // the score at those powers is above the design's.
    bool cannotBeListedAtLeast(int material, double P, const PowerChecks& atP, double volume) {
      gear::GearData& g = w.g;
      const SafetyMinimums& minimums = stages.minimums();
      double least[2] = {P, P};
      const std::optional<double> first[2] = {firstCheckAfter(P, atP.pitting),
                                              firstCheckAfter(P, atP.bending)};
      for (int i = 0; i < 2; ++i) {
        if (!first[i]) continue;
        const Safety s = stages.safetyAt(material, *first[i], false);
        if ((i == 0 ? pittingCheck(s, minimums) : bendingCheck(s, minimums)).carried)
          least[i] = *first[i];
      }
      g.PadmH = g.Csecu * least[0];
      g.PadmF = g.Csecu * least[1];
      const std::optional<double> bound = rawScore(g, input.objective);
      return bound && cannotBeListed(*bound, volume, w.best.back());
    }

    void design(const DesignGenes& genes) {
      gear::GearData& g = w.g;
      const double P = g.Ptrans;
      const int material = index(genes);
      // Short of the pitting minimum at P by the floor of its stresses, and at the best
      // power when that is below P: excluded as its rating would exclude it, which could
      // not raise the best power.
      const double best = bestPower();
      if (stages.surelyFailsPitting(material, P) && std::isfinite(best) &&
          (best >= P || stages.surelyFailsPitting(material, best)))
        return exclude(Limit::Pitting);
      const Safety atPower = stages.safetyAt(material, P);
      const SafetyMinimums& minimums = stages.minimums();
      const bool pitting = pittingReaches(atPower, minimums);
      const bool bending = bendingReaches(atPower, minimums);
      const PowerChecks atP = powerChecks(atPower, minimums);
      std::optional<CarriedPowers> powers;
      if (mayRaiseBestPower(material, atP.carried(), P)) {
        powers = stages.carriedPowers(material, P, atP);
        if (const std::optional<double> capacity = powers->capacity()) raiseBestPower(*capacity);
      }
      if (!pitting) return exclude(Limit::Pitting);
      if (!bending) return exclude(Limit::Bending);
      if (!geometryDefined) geometryDefined = !gear::UndefinedGeometry(g);
      if (!*geometryDefined || !atPower.applies) return exclude(Limit::Undefined);

      // A bound above the score: the powers it reads at their least, Csecu Ptrans, where the
      // score's term of the powers is nothing.
      g.PadmH = g.PadmF = g.Csecu * P;
      const std::optional<double> highest = rawScore(g, input.objective);
      if (!highest) return exclude(Limit::Undefined);
      ++w.admissible;
      const bool full = w.best.size() == kRankedCount;
      const double volume = gear::PinionVolume(g.mno, g.Z1, g.b);
      if (full && cannotBeListed(*highest, volume, w.best.back())) return;
      if (!powers && full && cannotBeListedAtLeast(material, P, atP, volume)) return;
      if (!powers) powers = stages.carriedPowers(material, P, atP);
      g.PadmH = g.Csecu * powers->pitting.value_or(P);
      g.PadmF = g.Csecu * powers->bending.value_or(P);
      const std::optional<double> raw = rawScore(g, input.objective);
      if (!raw || (full && cannotBeListed(*raw, volume, w.best.back()))) return;
      const RankedDesign d = rankedDesign(g, genes, writtenScore(*raw, input.objective),
                                          chromosomeValue(genes, input.start.designMode));
      if (full && !ranksBefore(d, w.best.back())) return;
      keepRanked(w.best, d, input.onePerToothing);
    }
  };

  Ranking ranking{input_,
                  w,
                  s,
                  bestPowerFound_,
                  MethodBStages(input_.iso6336, input_.start.Csecu, input_.space.material.count()),
                  {}};
  walkDesigns(input_, w.g, s, ranking);
  w.examined = s.examined;
  w.excluded = s.excluded;
}

}  // namespace optimiser
