// The front rated by ISO 6336 method B: a design's capacity is the largest power it carries
// with SH1, SH2 >= sqrt(Csecu) and SF1, SF2 >= Csecu, found by a monotone search on the
// power; its PadmH and PadmF are Csecu times the powers it carries for pitting and for
// bending, so that the capacity is min(PadmH, PadmF) / Csecu as in the simplified front.
#include <algorithm>
#include <cmath>
#include <optional>

#include "gear/calc/gear_data.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/design_walk.h"
#include "optimiser/design/front_staircase.h"
#include "optimiser/design/method_b_stages.h"
#include "optimiser/design/search_workers.h"

namespace optimiser {

void FrontSearch::workMethodB(Worker& w, WalkState& s) {
  // The front's steps for the shared enumeration. A design whose volume a point reaches with
  // a capacity it does not carry is beaten: one rating at that capacity tells, and only the
  // others have their capacity sought. A design carries every power below one it carries and
  // none above one it does not.
  struct Front {
    const SearchInput& input;
    Worker& w;
    WalkState& s;
    MethodBStages stages;
    double volume = 0;                // Vol1 of the group and K, mm^3
    bool interferenceDefined = true;  // the group's interference values are numbers
    bool geometryDefined = true;      // every geometry result of the group and K is finite
    double toReach = 0;               // the front's capacity at that volume

    void exclude(Limit limit) { ++s.excluded[static_cast<int>(limit)]; }
    int index(const DesignGenes& genes) const {
      return genes.material - input.space.material.first;
    }

    void group(const DesignGenes&) {
      interferenceDefined = gear::InterferenceDefined(w.g);
      stages.rateToothShape(w.g);
    }
    void material(const DesignGenes& genes) { stages.rateMaterial(w.g, index(genes)); }
    bool faceWidth(const DesignGenes&) {
      geometryDefined = gear::GeometryDefined(w.g, interferenceDefined);
      volume = gear::PinionVolume(w.g.mno, w.g.Z1, w.g.b);
      toReach = w.front.capacityToReach(volume);
      stages.rateFaceWidth(w.g);
      return true;
    }
    bool skip(const DesignGenes&) { return false; }

    void design(const DesignGenes& genes) {
      gear::GearData& g = w.g;
      const int material = index(genes);
      if (!geometryDefined || !stages.appliesBeforeLoad() || !std::isfinite(volume))
        return exclude(Limit::Undefined);
      ++w.feasible;
      if (toReach > 0 && (stages.surelyFailsPitting(material, toReach) ||
                          !stages.checksAt(material, toReach).carried()))
        return;
      const double P = g.Ptrans;
      const CarriedPowers powers = stages.carriedPowers(material, P, stages.checksAt(material, P));
      const std::optional<double> capacity = powers.capacity();
      if (!capacity || w.front.beatenOutright(volume, *capacity)) return;
      g.PadmH = g.Csecu * *powers.pitting;
      g.PadmF = g.Csecu * *powers.bending;
      w.front.add(
          frontPoint(g, genes, *capacity, volume, chromosomeValue(genes, input.start.designMode)));
      toReach = w.front.capacityToReach(volume);
    }
  };

  Front front{input_, w, s,
              MethodBStages(input_.iso6336, input_.start.Csecu, input_.space.material.count())};
  walkDesigns(input_, w.g, s, front);
  w.examined = s.examined;
  w.excluded = s.excluded;
}

}  // namespace optimiser
