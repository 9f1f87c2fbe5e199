// The tooth root of ISO 6336-3 method B.
#include "gear/calc/iso6336_root.h"

#include <cmath>
#include <numbers>

namespace gear::iso6336 {
namespace {

// Computes a tooth root's form and stress factors in two steps, the second fed by the first.
// CriticalSectionOf solves for the tangent angle and sizes the root section from it; RootOf then
// places the load on the flank, takes the bending arm and derives the factors. Geometry that
// cannot be solved ends in an empty optional at the step that meets it. Values in modules become
// mm through mn.
constexpr double kPi = std::numbers::pi;
constexpr int kMostSteps = 100;

double Inv(double a) { return std::tan(a) - a; }

// The angle theta of the 30 degree tangent: theta = 2G/zn tan(theta) - H from pi/6.
std::optional<double> TangentAngle(double G, double H, double zn) {
  double theta = kPi / 6;
  for (int step = 0; step < kMostSteps; ++step) {
    const double next = 2 * G / zn * std::tan(theta) - H;
    // Beyond a quarter turn the tangent changes branch, and the iteration could settle on a false
    // angle.
    if (!std::isfinite(next) || !(next > -kPi / 2 && next < kPi / 2)) return std::nullopt;
    if (std::abs(next - theta) < 1e-12) return next;
    theta = next;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CriticalSection> CriticalSectionOf(const SectionInputs& in) {
  const double mn = in.mn, zn = in.zn, an = in.alphan;
  const double E =
      kPi / 4 * mn - in.hfP * mn * std::tan(an) - (1 - std::sin(an)) * in.rhofP * mn / std::cos(an);
  const double G = in.rhofP - in.hfP + in.x;
  const double H = 2 / zn * (kPi / 2 - E / mn) - kPi / 3;
  const std::optional<double> solved = TangentAngle(G, H, zn);
  if (!solved) return std::nullopt;
  const double theta = *solved, cosTheta = std::cos(theta);
  // For a positive zn this is above 0 exactly when the iteration's slope at theta, 2G / (zn cos²
  // theta), is below 1; rhoF divides by it, hence the check below.
  const double fillet = zn * cosTheta * cosTheta - 2 * G;
  CriticalSection r{};
  r.sFn = mn * (zn * std::sin(kPi / 3 - theta) + std::sqrt(3.0) * (G / cosTheta - in.rhofP));
  r.rhoF = mn * (in.rhofP + 2 * G * G / (cosTheta * fillet));
  if (!(fillet > 0 && r.sFn > 0 && r.rhoF > 0)) return std::nullopt;
  r.G = G;
  r.cosTheta = cosTheta;
  r.cosTangent = std::cos(kPi / 3 - theta);
  return r;
}

std::optional<RootSection> RootOf(const RootInputs& in, const CriticalSection& section) {
  const double mn = in.mn, zn = in.zn, an = in.alphan;
  const double G = section.G;
  RootSection r{};
  r.sFn = section.sFn;
  r.rhoF = section.rhoF;

  const double dn = mn * zn, dbn = dn * std::cos(an), dan = dn + in.tipOverRef;
  if (!(dan > dbn)) return std::nullopt;
  // Length along the line of action from the base circle's tangent point: the tip's, less
  // epsalphan - 1 base pitches, so 0.6 of a pitch less at a ratio of 1.6.
  const double outer =
      std::sqrt(dan * dan - dbn * dbn) / 2 - kPi * mn * std::cos(an) * (in.epsalphan - 1);
  if (!(outer >= 0)) return std::nullopt;
  // Built this way den is at least dbn, which keeps the arccosine's argument within 1.
  r.den = 2 * std::sqrt(outer * outer + dbn * dbn / 4);
  const double alphaen = std::acos(dbn / r.den);
  const double gammae = (kPi / 2 + 2 * in.x * std::tan(an)) / zn + Inv(an) - Inv(alphaen);
  r.alphaFen = alphaen - gammae;
  r.hFe = mn / 2 *
          ((std::cos(gammae) - std::sin(gammae) * std::tan(r.alphaFen)) * r.den / mn -
           zn * section.cosTangent - G / section.cosTheta + in.rhofP);
  if (!(r.hFe > 0)) return std::nullopt;

  const double s = r.sFn / mn;
  r.YF = 6 * (r.hFe / mn) * std::cos(r.alphaFen) / (s * s * std::cos(an));
  const double L = r.sFn / r.hFe;
  r.qs = r.sFn / (2 * r.rhoF);
  r.YS = (1.2 + 0.13 * L) * std::pow(r.qs, 1 / (1.21 + 2.3 / L));
  return r;
}

std::optional<RootSection> RootOf(const RootInputs& in) {
  // The braces fill SectionInputs by position, so they must follow its field order.
  const std::optional<CriticalSection> section =
      CriticalSectionOf({in.zn, in.x, in.mn, in.alphan, in.hfP, in.rhofP});
  if (!section) return std::nullopt;
  return RootOf(in, *section);
}

}  // namespace gear::iso6336
