// A gear record ready for the rating steps: inputs and geometry results of a known pair.
#pragma once

#include <cmath>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_math.h"

namespace gear::testing {

// Spur pair Z1 = 20, Z2 = 40, mno = 2, alpha = 20°, K = 10 at 1500 rev/min, no shifts,
// with the geometry results filled in by hand so the rating tests stand on their own.
inline GearData RatedSpurPair() {
  GearData g;
  g.Z1 = 20;
  g.Z2 = 40;
  g.u = 2;
  g.mno = 2;
  g.alpha = 20;
  g.K = 10;
  g.N1 = 1500;

  g.b = 20;
  g.alphat = g.alphawt = Radians(20);
  g.alphaw = 20;
  g.mt = g.mw = 2;
  g.d1 = g.dw1 = 40;
  g.d2 = g.dw2 = 80;
  g.a0 = g.aw = 60;
  g.ra1 = 22;
  g.ra2 = 42;
  g.rb1 = std::cos(g.alphat) * 20;
  g.rb2 = std::cos(g.alphat) * 40;
  g.omega1 = kPi * 1500 / 30;
  g.epsalpha = g.epsgamma = 1.63519;

  g.Ptrans = 10;
  g.Csecu = 1.5;
  g.H = 20000;
  g.HBroue = 300;
  g.Fiab = 0.01;
  g.Q = 7;
  g.visc40 = 100;
  g.typeacier = '2';
  g.typedenture = '1';
  g.Ka = 1.25;
  g.sigHlim1 = g.sigHlim2 = 110;
  g.kHlim1 = g.kHlim2 = (110 / 61.0) * (110 / 61.0);
  g.sigFE1 = g.sigFE2 = 2.1 * 30;
  return g;
}

}  // namespace gear::testing
