// The pair whose saved results the fixtures spur_20_40.geo and spur_20_40.pui hold: spur
// 20/40 without shifts, module 2, 20 degrees, K 10 at 1500 rev/min, with its geometry
// calculated, and power data, factors and admissible values of distinct made-up values so
// a value printed under the wrong label or format shows.
#pragma once

#include "gear/calc/geometry_calculation.h"
#include "tests/gear/gear_pair.h"

namespace gear::testing {

inline GearData SpurPairGeometry() {
  GearData g = Pair({.Z1 = 20, .Z2 = 40});
  GeometryCalculation(g, gear::CalcVariant::Analyser);
  return g;
}

inline GearData SpurPairResults() {
  GearData g = SpurPairGeometry();
  g.indicechlim1 = 3;
  g.indicechlim2 = 12;
  g.Ptrans = 10;
  g.Csecu = 1.5;
  g.H = 20000;
  g.Rtm = 3.2;
  g.HBroue = 300;
  g.Fiab = 0.01;
  g.Q = 7;
  g.visc50 = 0;
  g.visc40 = 100;

  g.Zh = 2.495;
  g.Zpsi = 0.893;
  g.Zbeta = 1;
  g.Zn1 = 1.1;
  g.Zn2 = 1.05;
  g.Zl1 = 0.98;
  g.Zl2 = 0.97;
  g.Zv1 = 0.96;
  g.Zv2 = 0.95;
  g.Zr1 = 0.94;
  g.Zr2 = 0.93;
  g.Zw = 1.2;

  g.Ka = 1.25;
  g.Kv = 1.1234;
  g.Kr = 1;
  g.Khb = 1.3456;
  g.Kha = 1.05;

  g.Ypsi = 0.709;
  g.Ybeta = 1;
  g.Yfa1 = 2.8;
  g.Yfa2 = 2.4;
  g.Ysa1 = 1.55;
  g.Ysa2 = 1.67;
  g.Ynt1 = 0.91;
  g.Ynt2 = 0.92;
  g.Yrrelt = 1.02;
  g.Yx = 1;
  g.Ysrelt1 = 0.99;
  g.Ysrelt2 = 1.01;

  g.FadmH1 = 12345.678;
  g.FadmH2 = 12000.5;
  g.CadmH1 = 246.9;
  g.CadmH2 = 480.02;
  g.PadmH1 = 38.785;
  g.PadmH2 = 37.7;
  g.PadmH = 37.7;  // above Csecu x Ptrans = 15: no pitting verdict
  g.FadmF1 = 9876.5;
  g.FadmF2 = 9000;
  g.CadmF1 = 197.53;
  g.CadmF2 = 360;
  g.PadmF1 = 31.03;
  g.PadmF2 = 9.5;
  g.PadmF = 9.5;  // below 15: the bending verdict
  return g;
}

}  // namespace gear::testing
