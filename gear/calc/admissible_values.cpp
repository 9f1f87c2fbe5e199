// Admissible forces, torques and powers of the pair for pressure and for rupture.
#include "gear/calc/admissible_values.h"

namespace gear {
namespace {

struct Admissible {
  double F, C, P;
};

// Torque and power that a tangential force F on the pinion's working pitch circle gives.
// The wheel's values are referred to the pinion shaft as well, so both use dw1 and omega1.
Admissible FromForce(const GearData& g, double F) {
  const double C = F * g.dw1 / 2000;
  return {F, C, C * g.omega1 / 1000};
}

void Store(const Admissible& a, double& F, double& C, double& P) {
  F = a.F;
  C = a.C;
  P = a.P;
}

double Smaller(double a, double b) { return a < b ? a : b; }

// The material values are in daN/mm², so the force formulas give decanewtons; the pages,
// the torques (N·m) and the powers (kW) take the force in newtons.
double Newtons(double decanewtons) { return decanewtons * 10; }

double PressureRatio(const GearData& g, double Zn, double Zl, double Zr, double Zv) {
  const double r = (Zn * Zl * Zr * Zv * g.Zw) / (g.Zh * g.Zpsi * g.Zbeta);
  return r * r;
}

double RuptureRatio(const GearData& g, double Ynt, double Ysrelt, double Yfa, double Ysa) {
  return (Ynt * Ysrelt * g.Yrrelt * g.Yx) / (Yfa * Ysa * g.Ypsi * g.Ybeta);
}

}  // namespace

void AdmissiblePressureValues(GearData& g) {
  g.Kprod = g.Ka * g.Kv * g.Kr * g.Khb * g.Kha;
  const double load = g.b * g.dw1 * g.u / ((1 + g.u) * g.Kprod);
  const Admissible pinion =
      FromForce(g, Newtons(g.kHlim1 * PressureRatio(g, g.Zn1, g.Zl1, g.Zr1, g.Zv1) * load));
  const Admissible wheel =
      FromForce(g, Newtons(g.kHlim2 * PressureRatio(g, g.Zn2, g.Zl2, g.Zr2, g.Zv2) * load));
  Store(pinion, g.FadmH1, g.CadmH1, g.PadmH1);
  Store(wheel, g.FadmH2, g.CadmH2, g.PadmH2);
  g.PadmH = Smaller(g.PadmH1, g.PadmH2);
}

void AdmissibleRuptureValues(GearData& g) {
  const double load = g.b * g.mno / g.Kprod;
  const Admissible pinion =
      FromForce(g, Newtons(g.sigFE1 * RuptureRatio(g, g.Ynt1, g.Ysrelt1, g.Yfa1, g.Ysa1) * load));
  const Admissible wheel =
      FromForce(g, Newtons(g.sigFE2 * RuptureRatio(g, g.Ynt2, g.Ysrelt2, g.Yfa2, g.Ysa2) * load));
  Store(pinion, g.FadmF1, g.CadmF1, g.PadmF1);
  Store(wheel, g.FadmF2, g.CadmF2, g.PadmF2);
  g.PadmF = Smaller(g.PadmF1, g.PadmF2);
}

}  // namespace gear
