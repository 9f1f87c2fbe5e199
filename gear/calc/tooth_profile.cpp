// Cutting one tooth with the generating rack, by sweeping the tool past the gear.
#include "gear/calc/tooth_profile.h"

#include <algorithm>
#include <cmath>

#include "gear/calc/gear_math.h"
#include "gear/calc/generating_rack.h"

namespace gear {
namespace {

constexpr int kRadii = 400;             // samples from the root to the tip
constexpr double kStepModules = 0.01;   // tool travel between two positions, transverse modules
constexpr double kCutTolerance = 1e-3;  // in modules: less than this off the involute is none

struct ToolPoint {
  double u, v;  // across the tool from its tooth's middle, and depth below its datum line
};

// The right half of one tool tooth in the transverse section, from the middle of its tip
// up its flank to the depth vTop (negative: above the datum line). Widths across the teeth
// are 1 / cos(beta) times those of the normal section; depths are the same.
std::vector<ToolPoint> ToolHalf(const GeneratingRack& rack, double cosBeta, double vTop) {
  std::vector<ToolPoint> points;
  auto add = [&](double u, double v) { points.push_back({u / cosBeta, v}); };
  if (rack.tipRadius > 0) {
    constexpr int kTip = 6, kRounding = 24;
    for (int i = 0; i < kTip; ++i) add(rack.roundingU * i / kTip, rack.depth);
    for (int i = 0; i < kRounding; ++i) {
      const double t = kHalfPi - (kHalfPi - rack.alphan) * i / kRounding;
      add(rack.roundingU + rack.tipRadius * std::cos(t),
          rack.roundingV + rack.tipRadius * std::sin(t));
    }
  }
  constexpr int kFlank = 48;
  const double halfWidth = kPi * rack.module / 4;
  for (int i = 0; i <= kFlank; ++i) {
    const double v = rack.formDepth + (vTop - rack.formDepth) * i / kFlank;
    add(halfWidth - v * Tan(rack.alphan), v);
  }
  return points;
}

double Wrapped(double angle) { return std::remainder(angle, 2 * kPi); }

// Below its involute a tooth that the tool did not undercut only widens towards the root.
// Where the tool's flank swung past the line of action's tangency point it hollowed the foot
// out instead: going up from the narrowest neck the tooth widens again before the involute
// takes over. The notch runs from that neck to the widest point above it.
void FindNotch(ToothProfile& tooth, double tolerance) {
  const auto form = static_cast<std::size_t>(
      std::lower_bound(tooth.radius.begin(), tooth.radius.end(), tooth.formRadius) -
      tooth.radius.begin());
  std::size_t neck = 0;
  for (std::size_t k = 0; k <= form; ++k)
    if (tooth.halfAngle[k] < tooth.halfAngle[neck]) neck = k;
  std::size_t widest = neck;
  for (std::size_t k = neck; k <= form; ++k)
    if (tooth.halfAngle[k] > tooth.halfAngle[widest]) widest = k;
  const double depth = (tooth.halfAngle[widest] - tooth.halfAngle[neck]) * tooth.radius[neck];
  if (depth > tolerance) {
    tooth.undercutBottom = tooth.radius[neck];
    tooth.undercutTop = std::max(tooth.undercutTop, tooth.radius[widest]);
  } else if (tooth.undercutTop > 0) {
    tooth.undercutBottom = tooth.baseRadius;
  }
}

}  // namespace

double ToothProfile::HalfAngleAt(double R) const {
  if (radius.empty() || R < radius.front() || R > radius.back()) return 0;
  const auto above = std::lower_bound(radius.begin(), radius.end(), R);
  const std::size_t k = static_cast<std::size_t>(above - radius.begin());
  if (k == 0) return halfAngle[0];
  const double t = (R - radius[k - 1]) / (radius[k] - radius[k - 1]);
  return halfAngle[k - 1] + t * (halfAngle[k] - halfAngle[k - 1]);
}

ToothProfile CutTooth(const GearData& g, double z, double x, double ra) {
  const GeneratingRack rack = RackOf(g.mno, g.alpha);
  const double beta = Radians(g.beta);
  const double alphat = std::atan(Tan(rack.alphan) / std::cos(beta));
  const double mt = g.mno / std::cos(beta);
  const double r = z * mt / 2;
  const double datum = r + x * g.mno;  // the tool's datum line from the gear's centre

  ToothProfile tooth;
  tooth.rootRadius = datum - rack.depth;
  tooth.baseRadius = r * std::cos(alphat);
  tooth.tipRadius = ra;
  for (int k = 0; k <= kRadii; ++k)
    tooth.radius.push_back(tooth.rootRadius +
                           (ra - tooth.rootRadius) * (k + (k == 0) * 1e-3) / kRadii);

  // The tool rolls its pitch line on the reference circle: moved by s along it, it has turned
  // the gear by s / r. In the gear's own frame the tooth space being cut is centred on angle
  // 0 and the tooth beside it on -pi / z; the tooth's flank at each radius is the tool's point
  // there nearest that tooth, over all the tool's positions.
  const std::vector<ToolPoint> tool = ToolHalf(rack, std::cos(beta), datum - ra - 0.25 * g.mno);
  double widest = 0;
  for (const ToolPoint& p : tool) widest = std::max(widest, p.u);
  const double reach = std::sqrt(ra * ra - tooth.rootRadius * tooth.rootRadius);
  const double step = kStepModules * mt;
  std::vector<double> nearest(tooth.radius.size(), 0);
  std::vector<double> R(tool.size()), angle(tool.size());
  for (double s = -reach - widest; s <= reach; s += step) {
    for (std::size_t i = 0; i < tool.size(); ++i) {
      const double X = tool[i].u + s, Y = datum - tool[i].v;
      R[i] = std::hypot(X, Y);
      angle[i] = Wrapped(std::atan2(Y, X) + s / r - kHalfPi);
    }
    for (std::size_t i = 1; i < tool.size(); ++i) {
      if (std::abs(angle[i] - angle[i - 1]) > kPi) continue;  // across the wrap
      const double low = std::min(R[i - 1], R[i]), high = std::max(R[i - 1], R[i]);
      auto k = std::lower_bound(tooth.radius.begin(), tooth.radius.end(), low);
      for (; k != tooth.radius.end() && *k <= high; ++k) {
        const double t = high > low ? (*k - R[i - 1]) / (R[i] - R[i - 1]) : 0;
        double& n = nearest[static_cast<std::size_t>(k - tooth.radius.begin())];
        n = std::min(n, angle[i - 1] + t * (angle[i] - angle[i - 1]));
      }
    }
  }

  // Where the tool's straight flank generates, the flank is the involute itself: the
  // contact runs along the line of action, which the straight flank's end meets at distance
  // reachStart from the base circle's tangency point (past it when negative: undercut).
  const double sine = std::sin(alphat);
  const double reachStart = r * sine - (rack.formDepth - x * g.mno) / sine;
  const double involuteFrom =
      reachStart > 0 ? std::hypot(tooth.baseRadius, reachStart) : tooth.baseRadius;
  const double st = mt * (kHalfPi + 2 * x * Tan(rack.alphan));
  auto involute = [&](double radius) {
    return st / (2 * r) + Inv(alphat) - Inv(std::acos(tooth.baseRadius / radius));
  };
  const double tolerance = kCutTolerance * g.mno;
  bool formFound = false;
  for (std::size_t k = 0; k < tooth.radius.size(); ++k) {
    const double radius = tooth.radius[k];
    double half = std::min(nearest[k] + kPi / z, kPi / z);
    if (radius >= involuteFrom) half = std::min(half, involute(radius));
    half = std::max(half, 0.0);
    tooth.halfAngle.push_back(half);
    if (half > 0 && tooth.solidSamples == k) tooth.solidSamples = k + 1;
    if (radius < tooth.baseRadius || k >= tooth.solidSamples) continue;
    // Less material than the involute leaves is undercut; the involute's lowest point on
    // the tooth is where the flank follows it from there on.
    const double off = (involute(radius) - half) * radius;
    if (off > tolerance) {
      tooth.undercutTop = radius;
      formFound = false;
    } else if (!formFound && std::abs(off) <= tolerance) {
      tooth.formRadius = radius;
      formFound = true;
    }
  }
  tooth.hasInvolute = formFound;
  if (formFound) FindNotch(tooth, tolerance);
  return tooth;
}

}  // namespace gear
