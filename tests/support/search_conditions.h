// The service conditions and tables the search tests rate their designs under: the delivered
// power data of a run, through-hardened steel, material rows 23 and 16 for mode 3, the
// delivered modules and made-up material tables.
#pragma once

#include <cstdint>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/design_search.h"

namespace optimiser {

inline gear::GearData ServiceConditions(int designMode) {
  gear::GearData g;
  g.designMode = static_cast<std::uint8_t>(designMode);
  g.Ptrans = 10;
  g.Csecu = 1.5;
  g.u = 2.5;
  g.alpha = 20;
  g.N1 = 1500;
  g.H = 20000;
  g.HBroue = 270;
  g.Fiab = 0.01;
  g.Q = 7;
  g.visc50 = 68;
  g.typeacier = '1';
  g.typedenture = '1';
  g.Ka = 1.25;
  g.bmax = 60;
  g.d1max = 120;
  g.indicechlim1 = 23;
  g.indicechlim2 = 16;
  return g;
}

// A search of space with those conditions and tables.
inline SearchInput SearchInputFor(int designMode, SearchSpace space,
                                  ObjectiveSettings objective = {}) {
  SearchInput in;
  in.start = ServiceConditions(designMode);
  in.objective = objective;
  const double modules[kModuleCount] = {1, 1.25, 1.5, 2,  2.5, 3,  4,  5,
                                        6, 8,    10,  12, 16,  20, 25, 32};
  for (int i = 0; i < kModuleCount; ++i) in.tables.modules[i] = modules[i];
  for (int r = 0; r < kOptMaterialRows; ++r)
    in.tables.materials[r] = {0.4 + 0.9 * r, 10.0 + 13 * r, 40.0 + 17 * r, 0.6 + 0.3 * r};
  for (int r = 0; r < gear::kMaterialRows; ++r)
    in.materials[r] = {0.35 + 0.2 * r, 9.0 + 3 * r, 37.0 + 4 * r, 0.6 + 0.05 * r};
  in.space = space;
  return in;
}

// The brute force's walk: the run's tables put in place, then visit(genes) for every design of
// the space, one at a time, in the order of the genes.
template <class Visit>
void ForEachDesign(const SearchInput& in, Visit visit) {
  Tables() = in.tables;
  gear::Materials() = in.materials;
  const SearchSpace& s = in.space;
  DesignGenes d;
  for (d.k = s.k.first; d.k <= s.k.last; ++d.k)
    for (d.z1 = s.z1.first; d.z1 <= s.z1.last; ++d.z1)
      for (d.x1 = s.x1.first; d.x1 <= s.x1.last; ++d.x1)
        for (d.x2 = s.x2.first; d.x2 <= s.x2.last; ++d.x2)
          for (d.module = s.module.first; d.module <= s.module.last; ++d.module)
            for (d.material = s.material.first; d.material <= s.material.last; ++d.material)
              visit(d);
}

}  // namespace optimiser
