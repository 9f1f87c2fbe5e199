// The record of one gear pair: inputs, intermediate values and results,
// under the names the screens use. One instance lives for the whole run.
#pragma once

#include <cstdint>

namespace gear {

struct GearData {
  // Design and operating inputs (geometry and power dialogues).
  double Z1 = 0, Z2 = 0, u = 0, x1 = 0, x2 = 0;
  double mno = 0, alpha = 0, beta = 0, K = 0, N1 = 0;
  double Ptrans = 0, Csecu = 0, H = 0, Rtm = 0, HBroue = 0, Fiab = 0;
  std::uint8_t Q = 0;
  double visc50 = 0, visc40 = 0;
  char typeacier = 0, typedenture = 0;
  double Ka = 0;

  // Materials (table row or typed endurance limits).
  double indicechlim1 = 0, indicechlim2 = 0;
  double sigHlim1 = 0, sigHlim2 = 0, sigFlim1 = 0, sigFlim2 = 0;
  double kHlim1 = 0, kHlim2 = 0, sigFE1 = 0, sigFE2 = 0;

  // Optimiser-only inputs.
  double bmax = 0, d1max = 0, cmat1 = 0;

  // Geometry results; angles named "...t", "...wt" and betaw are radians.
  double b = 0, alphat = 0, mt = 0, d1 = 0, d2 = 0, a0 = 0;
  double alphawt = 0, alphaw = 0, betaw = 0, mw = 0, aw = 0;
  double dw1 = 0, dw2 = 0, ra1 = 0, ra2 = 0, rb1 = 0, rb2 = 0, omega1 = 0;
  double epsalpha = 0, epsbeta = 0, epsgamma = 0, gT1 = 0, gT2 = 0;

  // Operating quantities of the rating chain.
  double NL1 = 0, NL2 = 0, N2 = 0, vt1 = 0, vt2 = 0, omega2 = 0, s1 = 0, s2 = 0;

  // Pitting factors.
  double Zh = 0, Zpsi = 0, Zbeta = 0, Zn1 = 0, Zn2 = 0, Zl1 = 0, Zl2 = 0;
  double Zv1 = 0, Zv2 = 0, Zr1 = 0, Zr2 = 0, Zw = 0;

  // Load factors.
  double Kv = 0, Kr = 0, Khb = 0, Kha = 0, Kprod = 0;

  // Bending factors.
  double Ypsi = 0, Ybeta = 0, Yfa1 = 0, Yfa2 = 0, Ysa1 = 0, Ysa2 = 0;
  double Ynt1 = 0, Ynt2 = 0, Yrrelt = 0, Yx = 0, Ysrelt1 = 0, Ysrelt2 = 0;

  // Admissible forces (N), torques (N.m) and powers (kW).
  double FadmH1 = 0, FadmH2 = 0, CadmH1 = 0, CadmH2 = 0, PadmH1 = 0, PadmH2 = 0;
  double FadmF1 = 0, FadmF2 = 0, CadmF1 = 0, CadmF2 = 0, PadmF1 = 0, PadmF2 = 0;
  double PadmH = 0, PadmF = 0;

  // Envelope volume of the pinion, computed by the geometry page.
  double Vol1 = 0;

  // Run state: '1' analysis, '2' optimiser evaluation, '0' re-analysis.
  char RunMode = 0;
  // Optimiser design mode: 0 test, 1 free centre distance,
  // 2 imposed centre distance (x2 = -x1), 3 material choice.
  std::uint8_t designMode = 0;
};

// The program-wide record every Part reads and writes in place.
GearData& Gear();

}  // namespace gear
