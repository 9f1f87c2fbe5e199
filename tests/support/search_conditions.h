// The service conditions the search tests rate their designs under: the delivered power data
// of a run, through-hardened steel, material rows 23 and 16 for mode 3.
#pragma once

#include <cstdint>

#include "gear/calc/gear_data.h"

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

}  // namespace optimiser
