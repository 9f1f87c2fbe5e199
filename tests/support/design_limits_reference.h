// The hard limits of the exact design search checked one design at a time, with their own
// gear formulas worked from the inputs of the design (teeth, shifts, module, angles): the
// reference that the search must agree with. Only the domain of the rating (its input rules)
// and the finiteness of its results are read from the rating itself.
#pragma once

#include <cmath>
#include <optional>

#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/design_score.h"

namespace reference {

inline double Involute(double a) { return std::tan(a) - a; }

// The geometry of a pair in its working mesh, from the design's inputs alone.
struct PairGeometry {
  double z1, z2, mt, alphat, alphawt, aw, dw1, d1, d2, ra1, ra2, rb1, rb2;
};

inline PairGeometry Pair(const gear::GearData& g) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  PairGeometry p;
  p.z1 = g.Z1;
  p.z2 = std::floor(g.u * g.Z1 + 0.5);  // the optimiser's wheel: u Z1 rounded
  const double alphan = g.alpha * kDegree, beta = g.beta * kDegree;
  p.alphat = std::atan(std::tan(alphan) / std::cos(beta));
  p.mt = g.mno / std::cos(beta);
  p.d1 = p.mt * p.z1;
  p.d2 = p.mt * p.z2;
  p.ra1 = p.d1 / 2 + g.mno * (1 + g.x1);
  p.ra2 = p.d2 / 2 + g.mno * (1 + g.x2);
  p.rb1 = p.d1 / 2 * std::cos(p.alphat);
  p.rb2 = p.d2 / 2 * std::cos(p.alphat);
  // inv alphawt = inv alphat + 2 (x1 + x2) tan alphan / (z1 + z2), solved by bisection.
  const double target = Involute(p.alphat) + 2 * (g.x1 + g.x2) * std::tan(alphan) / (p.z1 + p.z2);
  double low = 0, high = 90 * kDegree;
  for (int i = 0; i < 200; ++i) {
    const double mid = (low + high) / 2;
    (Involute(mid) < target ? low : high) = mid;
  }
  p.alphawt = (low + high) / 2;
  // The working pitch circles share the centre distance in the ratio of the teeth.
  p.aw = (p.d1 + p.d2) / 2 * std::cos(p.alphat) / std::cos(p.alphawt);
  p.dw1 = 2 * p.aw * p.z1 / (p.z1 + p.z2);
  return p;
}

// Length of the line of action between a gear's tangency point and its tip circle.
inline double TipReach(double ra, double rb) { return std::sqrt(ra * ra - rb * rb); }

inline double ContactRatio(const PairGeometry& p) {
  const double tangencies = (p.rb1 + p.rb2) * std::tan(p.alphawt);
  const double basePitch = 3.14159265358979323846 * p.mt * std::cos(p.alphat);
  return (TipReach(p.ra1, p.rb1) + TipReach(p.ra2, p.rb2) - tangencies) / basePitch;
}

// A tip passes the other gear's tangency point: the line of action between the tangency
// points is (rb1 + rb2) tan alphawt long.
inline bool Interferes(const PairGeometry& p) {
  const double tangencies = (p.rb1 + p.rb2) * std::tan(p.alphawt);
  return !(TipReach(p.ra2, p.rb2) < tangencies) || !(TipReach(p.ra1, p.rb1) < tangencies);
}

// The rack's straight flank reaches 1.25 - 0.38 (1 - sin alphan) modules below its datum
// line; it stays above the base circle's tangency point when x >= that - z sin^2 alphat /
// (2 cos beta).
inline bool Undercut(const gear::GearData& g, const PairGeometry& p, double z, double x) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  const double alphan = g.alpha * kDegree;
  const double straightDepth = 1.25 - 0.38 * (1 - std::sin(alphan));
  const double s = std::sin(p.alphat);
  return !(x >= straightDepth - z * s * s / (2 * std::cos(g.beta * kDegree)));
}

// Normal tooth thickness on the tip circle.
inline double TipThickness(const gear::GearData& g, const PairGeometry& p, double z, double x,
                           double ra) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  const double alphan = g.alpha * kDegree, beta = g.beta * kDegree;
  const double d = z * p.mt;
  const double st = p.mt * (3.14159265358979323846 / 2 + 2 * x * std::tan(alphan));
  const double alphaat = std::acos(d / 2 * std::cos(p.alphat) / ra);
  const double sat = 2 * ra * (st / d + Involute(p.alphat) - Involute(alphaat));
  return sat * std::cos(std::atan(std::tan(beta) * 2 * ra / d));
}

inline bool TipTooThin(const gear::GearData& g, const PairGeometry& p) {
  const double smallest = (g.typeacier == '2' || g.typeacier == '3' ? 0.25 : 0.2) * g.mno;
  return !(TipThickness(g, p, p.z1, g.x1, p.ra1) >= smallest) ||
         !(TipThickness(g, p, p.z2, g.x2, p.ra2) >= smallest);
}

// Each tip clears the other gear's root circle, cut 1.25 modules under the reference circle
// less the shift, by a tenth of the module.
inline bool TipClearanceTooSmall(const gear::GearData& g, const PairGeometry& p) {
  const double rf1 = p.d1 / 2 - g.mno * (1.25 - g.x1), rf2 = p.d2 / 2 - g.mno * (1.25 - g.x2);
  return !(p.aw - p.ra1 - rf2 >= 0.1 * g.mno) || !(p.aw - p.ra2 - rf1 >= 0.1 * g.mno);
}

}  // namespace reference

// The first limit of the geometry, in their order, that the evaluated design in g fails:
// every limit before the powers; without clearance, as the limits were before the tip
// clearance joined them.
inline std::optional<optimiser::Limit> FirstGeometricLimit(const gear::GearData& g,
                                                           bool clearance = true) {
  using optimiser::Limit;
  const gear::CalcVariant optimiser = gear::CalcVariant::Optimiser;
  if (!(g.K * g.mno <= g.bmax)) return Limit::FaceWidth;
  if (!gear::CheckGeometryInput(g, optimiser).empty() ||
      !gear::RatingInputError(g, optimiser).empty())
    return Limit::Unratable;
  const reference::PairGeometry p = reference::Pair(g);
  if (!(p.dw1 <= g.d1max)) return Limit::Diameter;
  if (reference::Interferes(p)) return Limit::Interference;
  if (!(reference::ContactRatio(p) >= 1.2)) return Limit::ContactRatio;
  if (reference::Undercut(g, p, p.z1, g.x1) || reference::Undercut(g, p, p.z2, g.x2))
    return Limit::Undercut;
  if (reference::TipTooThin(g, p)) return Limit::TipThickness;
  if (clearance && reference::TipClearanceTooSmall(g, p)) return Limit::TipClearance;
  return std::nullopt;
}

// The first limit, in their order, that the evaluated design in g fails; without clearance,
// as the limits were before the tip clearance joined them.
inline std::optional<optimiser::Limit> FirstFailedLimit(const gear::GearData& g,
                                                        const optimiser::ObjectiveSettings& o,
                                                        bool clearance = true) {
  using optimiser::Limit;
  if (const std::optional<Limit> limit = FirstGeometricLimit(g, clearance)) return limit;
  const double required = g.Csecu * g.Ptrans;
  if (!(g.PadmH >= required)) return Limit::Pitting;
  if (!(g.PadmF >= required)) return Limit::Bending;
  if (gear::UndefinedGeometry(g) || gear::UndefinedRating(g) || !optimiser::rawScore(g, o))
    return Limit::Undefined;
  return std::nullopt;
}
