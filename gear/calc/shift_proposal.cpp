// The sum of profile shifts for a wanted centre distance, and its split between the two gears.
#include "gear/calc/shift_proposal.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "gear/calc/gear_math.h"

namespace gear {

namespace {

// Each curve gives the pinion's extra share of the sum for one gear ratio, as a degree 8
// polynomial in Z1 written in Newton's form: c0 + c1 p1 + ... + c8 p8, with
// p1 = Z1 - 10 and pk = p(k-1) * (Z1 - node k).
constexpr std::array<double, 8> kNodes = {10, 15, 20, 25, 30, 35, 40, 45};

struct SplitCurve {
  double u;
  std::array<double, 9> c;
};

// Ordered from the highest ratio down; between two curves the correction is linear in u.
// The last row is the equal pair, which takes no correction.
// clang-format off
constexpr std::array<SplitCurve, 5> kSplitCurves = {{
  // u    c0      c1       c2        c3          c4          c5          c6           c7           c8
  {5.0, { 0.5,   -0.0182,  0.00054, -1.0666E-5, -2.0E-7,     2.9333E-8, -2.2222E-9,   1.8031E-10, -1.2698E-11}},
  {3.0, { 0.433, -0.014,   0.00024,  5.3333E-6, -6.6666E-7,  1.8666E-8,  6.2222E-10, -7.873E-11,   3.6825E-12}},
  {2.0, { 0.325, -0.0106,  0.00016,  6.6666E-6, -8.6666E-7,  5.3333E-8, -2.2222E-9,   5.5873E-11,  2.5396E-13}},
  {1.5, { 0.225, -0.0088,  0.00034, -1.7333E-5,  9.3333E-7, -4.0E-8,     8.8888E-10,  3.3015E-11, -5.2063E-12}},
  {1.0, { 0,      0,       0,        0,          0,          0,          0,           0,           0}},
}};
// clang-format on

double Evaluate(const SplitCurve& curve, double Z1) {
  double sum = curve.c[0];
  double p = 1;
  for (std::size_t k = 0; k < kNodes.size(); ++k) {
    p *= Z1 - kNodes[k];
    sum += curve.c[k + 1] * p;
  }
  return sum;
}

}  // namespace

double SumOfShifts(const GearData& g, double entraxe) {
  const double alpha = Radians(g.alpha);
  const double beta = Radians(g.beta);
  const double alphatDeg = Degrees(std::atan(Tan(alpha) / std::cos(beta)));
  // cos(alphawt) = a0 cos(alphat) / entraxe, with 1 / cos(beta) written through alpha and
  // alphat so that only the transverse angle is needed.
  const double c = (g.Z1 + g.Z2) * g.mno * std::sin(Radians(alphatDeg)) * std::cos(alpha) /
                   (2 * entraxe * std::sin(alpha));
  const double alphawtDeg = Degrees(std::atan(std::sqrt((1 - c * c) / (c * c))));
  return (g.Z1 + g.Z2) * (Inv(Radians(alphawtDeg)) - Inv(Radians(alphatDeg))) / (2 * Tan(alpha));
}

ShiftProposal ProposeShifts(const GearData& g, double sumx) {
  const double x1 = sumx / 2 + SplitCorrection(g.u, g.Z1);
  return {x1, sumx - x1};
}

double SplitCorrection(double u, double Z1) {
  if (u >= kSplitCurves[0].u) return Evaluate(kSplitCurves[0], Z1);
  for (std::size_t k = 1; k < kSplitCurves.size(); ++k) {
    const SplitCurve& upper = kSplitCurves[k - 1];
    const SplitCurve& lower = kSplitCurves[k];
    if (u >= lower.u) {
      return ((u - lower.u) * Evaluate(upper, Z1) + (upper.u - u) * Evaluate(lower, Z1)) /
             (upper.u - lower.u);
    }
  }
  return 0;
}

}  // namespace gear
