// The admissible power for pitting against the contact stress of the standard's formula,
// σH = ZH·ZE·Zε·Zβ·√(Ft·(u+1)/(b·d1·u)·K), worked out here with the program's K and
// life, lubricant, speed, roughness and work hardening factors.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gear/calc/rate_design.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using std::numbers::pi;

// Elasticity factor of a steel pair, √(N/mm²).
constexpr double kZE = 189.8;

// A spur pair without profile shifts, 20° pressure angle: it runs on its reference circles.
struct Spur {
  double z1, z2, m, b, N1;
};

// Power (kW) at which the contact stress of the pair equals σHP (N/mm²), with K the product
// of the load factors.
double PittingPower(const Spur& p, double sigmaHP, double K) {
  const double alpha = 20 * pi / 180;
  const double d1 = p.z1 * p.m, d2 = p.z2 * p.m;
  const double ra1 = d1 / 2 + p.m, ra2 = d2 / 2 + p.m;
  const double rb1 = d1 / 2 * std::cos(alpha), rb2 = d2 / 2 * std::cos(alpha);
  const double eps_alpha = (std::sqrt(ra1 * ra1 - rb1 * rb1) + std::sqrt(ra2 * ra2 - rb2 * rb2) -
                            (d1 + d2) / 2 * std::sin(alpha)) /
                           (pi * p.m * std::cos(alpha));
  const double ZH = std::sqrt(2 / (std::cos(alpha) * std::sin(alpha)));
  const double Zeps = std::sqrt((4 - eps_alpha) / 3);
  const double Zbeta = 1;
  const double u = p.z2 / p.z1;
  const double root = sigmaHP / (ZH * kZE * Zeps * Zbeta);
  const double Ft = root * root * p.b * d1 * u / ((u + 1) * K);
  return Ft * d1 / 2000 * (pi * p.N1 / 30) / 1000;
}

// A 28/70 pair of module 3, 33 mm wide, at 1500 rev/min, of case-hardened 16MnCr5 (row 23 of
// the delivered table: kHlim 6.0468, σHlim 150 daN/mm²) under the delivered service
// conditions. The program's kHlim holds the elasticity factor as 61 √(daN/mm²) where
// 189.8 √(N/mm²) is 60.02, and its zone factor divides by 0.94 where the standard has
// cos αt: the admissible power is 3 % below the standard's (109.92 kW against 113.47 kW).
TEST(PittingCapacity, AdmissiblePowerIsThePowerAtThePermissibleContactStress) {
  const Spur pair{28, 70, 3, 33, 1500};
  GearData g = testing::Pair({.Z1 = pair.z1, .Z2 = pair.z2, .mno = pair.m, .K = pair.b / pair.m});
  g.H = 20000;
  g.HBroue = 270;
  g.Fiab = 0.01;
  g.Q = 7;
  g.visc50 = 68;
  g.typeacier = '2';
  g.typedenture = '1';
  g.Ka = 1.25;
  g.sigHlim1 = g.sigHlim2 = 150;
  g.kHlim1 = g.kHlim2 = 6.0468;
  g.sigFE1 = g.sigFE2 = 85;
  RateDesign(g, CalcVariant::Analyser);

  const double K = g.Ka * g.Kv * g.Kr * g.Khb * g.Kha;
  const double sigmaHlim = 10 * 150.0;  // N/mm²
  const double P1 = PittingPower(pair, sigmaHlim * g.Zn1 * g.Zl1 * g.Zv1 * g.Zr1 * g.Zw, K);
  const double P2 = PittingPower(pair, sigmaHlim * g.Zn2 * g.Zl2 * g.Zv2 * g.Zr2 * g.Zw, K);
  EXPECT_NEAR(g.PadmH1 / P1, 1, 0.04);
  EXPECT_NEAR(g.PadmH2 / P2, 1, 0.04);
}

}  // namespace
}  // namespace gear
