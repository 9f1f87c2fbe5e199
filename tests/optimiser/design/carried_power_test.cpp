// The monotone search on the power, on checks whose answer is known: a safety factor that
// falls as the power's root with load factors held, with a load factor falling with the
// load, with a jump at which its aim misleads, with no aim at all, and designs that carry
// nothing or everything.
#include "optimiser/design/carried_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace optimiser {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Counts the checks made and asks them of carried(P) with the scale given.
struct CountedCheck {
  int checks = 0;
  std::function<PowerCheck(double)> answer;
  PowerCheck operator()(double P) {
    ++checks;
    return answer(P);
  }
};

// The power found carries, the next one up by the tolerance does not, and the answer is
// within the tolerance below the boundary.
void ExpectBoundary(const std::optional<double>& found, double boundary) {
  ASSERT_TRUE(found);
  EXPECT_LE(*found, boundary);
  EXPECT_GE(*found, boundary * (1 - kCarriedPowerTolerance));
}

TEST(CarriedPower, HeldLoadFactorsCloseInFourChecks) {
  // A contact safety factor S = 2 sqrt(7.3 / P) against a minimum of 2: scale (S/2)^2.
  CountedCheck check{0, [](double P) {
                       const double S = 2 * std::sqrt(7.3 / P);
                       return PowerCheck{S >= 2, (S / 2) * (S / 2)};
                     }};
  for (const double start : {0.01, 7.3, 1e5}) {
    SCOPED_TRACE(start);
    check.checks = 0;
    ExpectBoundary(largestCarriedPower(std::ref(check), start), 7.3);
    EXPECT_LE(check.checks, 4);
  }
}

TEST(CarriedPower, LoadFactorFallingWithTheLoad) {
  // A root stress P (1 + 3/sqrt(P)) against 250: the boundary solves x^2 + 3x = 250 with
  // x = sqrt(P), x = (-3 + sqrt(1009)) / 2.
  const double x = (-3 + std::sqrt(1009.0)) / 2;
  CountedCheck check{0, [](double P) {
                       const double SF = 250 / (P * (1 + 3 / std::sqrt(P)));
                       return PowerCheck{SF >= 1, SF};
                     }};
  ExpectBoundary(largestCarriedPower(std::ref(check), 1), x * x);
  EXPECT_LE(check.checks, 8);
}

TEST(CarriedPower, JumpOfALoadFactorAtTheBoundary) {
  // The load factor steps from 1 to 1.5 at 50 kW and the safety factor 60 / (P K): carried
  // up to 50 and not above, while each side's scale points past the jump (to 60 and to 40).
  for (const double start : {1.0, 49.0, 55.0, 1000.0}) {
    SCOPED_TRACE(start);
    const std::optional<double> found = largestCarriedPower(
        [](double P) {
          const double S = 60 / (P * (P < 50 ? 1 : 1.5));
          return PowerCheck{S >= 1, S};
        },
        start);
    ExpectBoundary(found, 50);
  }
}

TEST(CarriedPower, ChecksWithoutAScaleBisect) {
  for (const double start : {1e-3, 123.456, 1e6}) {
    SCOPED_TRACE(start);
    ExpectBoundary(largestCarriedPower(
                       [](double P) {
                         return PowerCheck{P <= 123.456, kNaN};
                       },
                       start),
                   123.456);
  }
}

TEST(CarriedPower, TheStartsCheckGivenIsNotAskedAgain) {
  CountedCheck check{0, [](double P) { return PowerCheck{P <= 10, 10 / P}; }};
  const std::optional<double> asked = largestCarriedPower(std::ref(check), 5);
  const int checks = check.checks;
  check.checks = 0;
  EXPECT_EQ(largestCarriedPower(std::ref(check), 5, PowerCheck{true, 2}), asked);
  EXPECT_EQ(check.checks, checks - 1);
  ExpectBoundary(asked, 10);
}

TEST(CarriedPower, NothingOrEverythingCarried) {
  for (const double scale : {0.5, kNaN, 0.0}) {
    SCOPED_TRACE(scale);
    EXPECT_FALSE(largestCarriedPower([&](double) { return PowerCheck{false, scale}; }, 3));
  }
  EXPECT_EQ(largestCarriedPower([](double) { return PowerCheck{true, 2}; }, 3), 1e12);
  // A search started at no power or an endless one starts at 1 kW.
  for (const double start : {0.0, -5.0, std::numeric_limits<double>::infinity()})
    ExpectBoundary(largestCarriedPower(
                       [](double P) {
                         return PowerCheck{P <= 2, 2 / P};
                       },
                       start),
                   2);
}

// A search that a design carries its first check after the start ends there or above, so
// that a caller may take that check's power as a floor under the search's answer; and the
// power named is the one the search checks next.
TEST(CarriedPower, FirstCheckAfterTheStartIsTheSearchsAndAFloorWhenCarried) {
  const double x = (-3 + std::sqrt(1009.0)) / 2;
  const auto bending = [](double P) {
    const double SF = 250 / (P * (1 + 3 / std::sqrt(P)));
    return PowerCheck{SF >= 1, SF};
  };
  for (const double start : {1.0, 20.0, 0.5 * x * x, 1e4}) {
    SCOPED_TRACE(start);
    std::vector<double> asked;
    const std::optional<double> found = largestCarriedPower(
        [&](double P) {
          asked.push_back(P);
          return bending(P);
        },
        start, bending(start));
    ASSERT_TRUE(found);
    const std::optional<double> first = firstCheckAfter(start, bending(start));
    ASSERT_TRUE(first);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(*first, asked.front());
    if (bending(*first).carried) {
      EXPECT_GE(*found, *first);
    }
  }
  // A start that ends the search at once: carrying the highest power, or none at the lowest.
  EXPECT_FALSE(firstCheckAfter(1e12, PowerCheck{true, 2}));
  EXPECT_FALSE(firstCheckAfter(1e-9, PowerCheck{false, kNaN}));
}

}  // namespace
}  // namespace optimiser
