// The monotone search on the power.
#include "optimiser/design/carried_power.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace optimiser {
namespace {

constexpr double kLowestPower = 1e-9, kHighestPower = 1e12;  // kW
constexpr int kMostChecks = 200;
// ln scale falls with ln P at a slope of -1 while the load factors hold; a secant far from it
// crosses a jump of a load factor (a resonance range, a bound) and is not followed.
constexpr double kSteepestSlope = -4, kFlattestSlope = -0.25;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

CarriedPowerSearch::CarriedPowerSearch(double start)
    : P_(start > 0 && start < std::numeric_limits<double>::infinity() ? start : 1) {}

bool CarriedPowerSearch::take(const PowerCheck& c) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  ++checks_;
  (c.carried ? lo_ : hi_) = P_;
  if (lo_ > 0 && hi_ - lo_ <= kCarriedPowerTolerance * lo_) return true;
  if (lo_ >= kHighestPower) return true;
  if (lo_ == 0 && hi_ <= kLowestPower) return true;
  if (checks_ == kMostChecks) return true;

  // Where the safety factor reaches its minimum: ln scale is 0 there. The secant through
  // the last two checks of ln scale against ln P aims at it, or the slope of held load
  // factors from this check alone.
  const double logP = std::log(P_);
  const double f = c.scale > 0 && c.scale < kInfinity ? std::log(c.scale) : kNaN;
  double slope = -1;
  if (std::isfinite(f) && std::isfinite(lastF_) && logP != lastLogP_) {
    const double secant = (f - lastF_) / (logP - lastLogP_);
    if (secant >= kSteepestSlope && secant <= kFlattestSlope) slope = secant;
  }
  // An aim that did not halve the scale's distance from 1 is not trusted within a bracket.
  const bool stalled = !std::isfinite(f) || std::fabs(f) > std::fabs(lastF_) / 2;
  lastLogP_ = logP;
  lastF_ = f;
  const double aim = std::exp(logP - f / slope);

  // The next check is a third of the tolerance off the aim, on the side where the bracket
  // is farther from it, so that a good aim closes the bracket in two checks.
  constexpr double kOff = kCarriedPowerTolerance / 3;
  double next;
  if (lo_ > 0 && hi_ < kInfinity) {
    next = aim * (aim - lo_ > hi_ - aim ? 1 - kOff : 1 + kOff);
    if (stalled || !(next > lo_ && next < hi_)) next = lo_ + (hi_ - lo_) / 2;
  } else if (hi_ < kInfinity) {
    next = aim * (1 - kOff);
    if (!(next < hi_)) next = hi_ / 2;
    next = std::max(next, kLowestPower);
  } else {
    next = aim * (1 + kOff);
    if (!(next > lo_)) next = 2 * lo_;
    next = std::min(next, kHighestPower);
  }
  P_ = next;
  return false;
}

std::optional<double> CarriedPowerSearch::result() const {
  if (lo_ > 0) return lo_;
  return std::nullopt;
}

std::optional<double> largestCarriedPower(const std::function<PowerCheck(double)>& check,
                                          double start, std::optional<PowerCheck> atStart) {
  CarriedPowerSearch search(start);
  PowerCheck c = atStart ? *atStart : check(search.power());
  while (!search.take(c)) c = check(search.power());
  return search.result();
}

std::optional<double> firstCheckAfter(double start, const PowerCheck& atStart) {
  CarriedPowerSearch search(start);
  if (search.take(atStart)) return std::nullopt;
  return search.power();
}

}  // namespace optimiser
