// Admissible forces, torques and powers of the pair for pressure and for rupture.
#include "gear/calc/admissible_values.h"

namespace gear {
namespace {

void Store(const AdmissibleValue& a, double& F, double& C, double& P) {
  F = a.F;
  C = a.C;
  P = a.P;
}

// The material values are in daN/mm², so the force formulas give decanewtons; the pages,
// the torques (N·m) and the powers (kW) take the force in newtons.
double Newtons(double decanewtons) { return decanewtons * 10; }

double LoadFactorProduct(const GearData& g) { return g.Ka * g.Kv * g.Kr * g.Khb * g.Kha; }

PressureMaterialPart MaterialPart(double kHlim, double Zn, double Zl, double Zr, double Zv) {
  return {kHlim, Zn * Zl * Zr * Zv};
}

double RuptureRatio(const GearData& g, double Ynt, double Ysrelt, double Yfa, double Ysa) {
  return (Ynt * Ysrelt * g.Yrrelt * g.Yx) / (Yfa * Ysa * g.Ypsi * g.Ybeta);
}

}  // namespace

PressureMaterialPart PinionPressurePart(const GearData& g) {
  return MaterialPart(g.kHlim1, g.Zn1, g.Zl1, g.Zr1, g.Zv1);
}

PressureMaterialPart WheelPressurePart(const GearData& g) {
  return MaterialPart(g.kHlim2, g.Zn2, g.Zl2, g.Zr2, g.Zv2);
}

PressurePairPart PressurePair(const GearData& g) {
  const double load = g.b * g.dw1 * g.u / ((1 + g.u) * LoadFactorProduct(g));
  return {g.Zw, g.Zh * g.Zpsi * g.Zbeta, load, g.dw1, g.omega1};
}

void AdmissiblePressureValues(GearData& g) {
  g.Kprod = LoadFactorProduct(g);
  const PressurePairPart pair = PressurePair(g);
  Store(AdmissiblePressure(PinionPressurePart(g), pair), g.FadmH1, g.CadmH1, g.PadmH1);
  Store(AdmissiblePressure(WheelPressurePart(g), pair), g.FadmH2, g.CadmH2, g.PadmH2);
  g.PadmH = SmallerPower(g.PadmH1, g.PadmH2);
}

void AdmissibleRuptureValues(GearData& g) {
  const double load = g.b * g.mno / g.Kprod;
  const AdmissibleValue pinion =
      FromForce(g.dw1, g.omega1,
                Newtons(g.sigFE1 * RuptureRatio(g, g.Ynt1, g.Ysrelt1, g.Yfa1, g.Ysa1) * load));
  const AdmissibleValue wheel =
      FromForce(g.dw1, g.omega1,
                Newtons(g.sigFE2 * RuptureRatio(g, g.Ynt2, g.Ysrelt2, g.Yfa2, g.Ysa2) * load));
  Store(pinion, g.FadmF1, g.CadmF1, g.PadmF1);
  Store(wheel, g.FadmF2, g.CadmF2, g.PadmF2);
  g.PadmF = SmallerPower(g.PadmF1, g.PadmF2);
}

}  // namespace gear
