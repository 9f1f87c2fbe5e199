// The largest power a design carries with its minimum safety factors, found by a monotone
// search on the power: the rating's load factors (Kv, KHalpha, KHbeta by method C) depend on
// the load, so the safety factors do not fall exactly as the power's square root or the power.
#pragma once

#include <functional>
#include <limits>
#include <optional>

namespace optimiser {

// What one rating at a power says of a design: whether it carries the power with its
// minimum safety factors, and by what the power could be multiplied for the safety factor to
// reach its minimum were the load factors held (1 at the minimum; not a positive finite
// number when the rating has none).
struct PowerCheck {
  bool carried = false;
  double scale = 0;
};

// The relative width of the bracket the search ends on.
inline constexpr double kCarriedPowerTolerance = 1e-6;

// The largest power P (kW) such that check(P) carries it, taking the design to carry every
// power below one it carries and none above one it does not. The search starts at `start`
// (with its check, when the caller has made it), aims at where the scales put the minimum
// and bisects whenever that does not close in; it ends on a carried power lo and an uncarried
// hi with hi - lo <= kCarriedPowerTolerance lo, and gives lo. Nothing when the design carries
// no power down to 1e-9 kW; 1e12 kW when it carries that much. The checks it makes depend only
// on start and on what check answers: the same design gives the same power, to the last bit.
std::optional<double> largestCarriedPower(const std::function<PowerCheck(double)>& check,
                                          double start,
                                          std::optional<PowerCheck> atStart = std::nullopt);

// The search itself, a check at a time: power() is the power to check next, take() its
// check, true when the search has ended on result().
class CarriedPowerSearch {
 public:
  explicit CarriedPowerSearch(double start);
  double power() const { return P_; }
  bool take(const PowerCheck& c);
  std::optional<double> result() const;

 private:
  double lo_ = 0;                                        // carried (0 before one is found)
  double hi_ = std::numeric_limits<double>::infinity();  // not carried
  double P_;
  double lastLogP_ = std::numeric_limits<double>::quiet_NaN();
  double lastF_ = std::numeric_limits<double>::quiet_NaN();
  int checks_ = 0;
};

// The power the search started at `start` checks after atStart, nothing when it ends there.
// Where that power is carried, the search ends on it or above: its carried end only rises.
std::optional<double> firstCheckAfter(double start, const PowerCheck& atStart);

}  // namespace optimiser
