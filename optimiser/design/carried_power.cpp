// The monotone search on the power.
#include "optimiser/design/carried_power.h"

#include <cmath>
#include <limits>

namespace optimiser {
namespace {

constexpr double kLowestPower = 1e-9, kHighestPower = 1e12;  // kW
constexpr int kMostChecks = 200;
// ln scale falls with ln P at a slope of -1 while the load factors hold; a secant far from it
// crosses a jump of a load factor (a resonance range, a bound) and is not followed.
constexpr double kSteepestSlope = -4, kFlattestSlope = -0.25;

}  // namespace

std::optional<double> largestCarriedPower(const std::function<PowerCheck(double)>& check,
                                          double start, std::optional<PowerCheck> atStart) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  double lo = 0, hi = kInfinity;  // carried at lo (0 before one is found), not at hi
  double P = start > 0 && start < kInfinity ? start : 1;
  PowerCheck c = atStart ? *atStart : check(P);
  double lastLogP = kNaN, lastF = kNaN;
  for (int checks = 1;; ++checks) {
    (c.carried ? lo : hi) = P;
    if (lo > 0 && hi - lo <= kCarriedPowerTolerance * lo) return lo;
    if (lo >= kHighestPower) return lo;
    if (lo == 0 && hi <= kLowestPower) return std::nullopt;
    if (checks == kMostChecks) return lo > 0 ? std::optional<double>(lo) : std::nullopt;

    // Where the safety factor reaches its minimum: ln scale is 0 there. The secant through
    // the last two checks of ln scale against ln P aims at it, or the slope of held load
    // factors from this check alone.
    const double logP = std::log(P);
    const double f = c.scale > 0 && c.scale < kInfinity ? std::log(c.scale) : kNaN;
    double slope = -1;
    if (std::isfinite(f) && std::isfinite(lastF) && logP != lastLogP) {
      const double secant = (f - lastF) / (logP - lastLogP);
      if (secant >= kSteepestSlope && secant <= kFlattestSlope) slope = secant;
    }
    // An aim that did not halve the scale's distance from 1 is not trusted within a bracket.
    const bool stalled = !std::isfinite(f) || std::fabs(f) > std::fabs(lastF) / 2;
    lastLogP = logP;
    lastF = f;
    const double aim = std::exp(logP - f / slope);

    // The next check is a third of the tolerance off the aim, on the side where the bracket
    // is farther from it, so that a good aim closes the bracket in two checks.
    constexpr double kOff = kCarriedPowerTolerance / 3;
    double next;
    if (lo > 0 && hi < kInfinity) {
      next = aim * (aim - lo > hi - aim ? 1 - kOff : 1 + kOff);
      if (stalled || !(next > lo && next < hi)) next = lo + (hi - lo) / 2;
    } else if (hi < kInfinity) {
      next = aim * (1 - kOff);
      if (!(next < hi)) next = hi / 2;
      next = std::max(next, kLowestPower);
    } else {
      next = aim * (1 + kOff);
      if (!(next > lo)) next = 2 * lo;
      next = std::min(next, kHighestPower);
    }
    P = next;
    c = check(P);
  }
}

}  // namespace optimiser
