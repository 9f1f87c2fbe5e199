// Deviations of ISO 1328-1:1995 from the accuracy grade.
#include "gear/calc/iso6336_tolerances.h"

#include <cmath>
#include <span>

namespace gear::iso6336 {
namespace {

// Turns a gear's sizes and grade into deviations: each size is replaced by the mean of its range,
// the grade 5 formula is evaluated on the means, then scaled to the grade and rounded. Sizes
// within one range therefore share a deviation, which can jump at a bound. The bounds must ascend.
constexpr double kDiameterBounds[] = {5,    20,   50,   125,  280,  560,  1000,
                                      1600, 2500, 4000, 6000, 8000, 10000};
constexpr double kModuleBounds[] = {0.5, 2, 3.5, 6, 10, 16, 25, 40, 70};
constexpr double kWidthBounds[] = {4, 10, 20, 40, 80, 160, 250, 400, 650, 1000};

double RangeMean(std::span<const double> bounds, double value) {
  // Starting at 1 keeps upper - 1 valid. A value on a bound stays in the lower range: 50 falls in
  // 20 to 50, mean 31.6.
  std::size_t upper = 1;
  while (upper + 1 < bounds.size() && bounds[upper] < value) ++upper;
  return std::sqrt(bounds[upper - 1] * bounds[upper]);
}

// Grade 5 values step by a factor of the square root of 2 from one grade to the next.
double AtGrade(double grade5, int Q) { return RoundedDeviation(grade5 * std::exp2((Q - 5) / 2.0)); }

}  // namespace

double RoundedDeviation(double f) {
  if (f > 10) return std::round(f);
  if (f >= 5) return std::round(2 * f) / 2;
  return std::round(10 * f) / 10;
}

double DiameterRangeMean(double d) { return RangeMean(kDiameterBounds, d); }
double ModuleRangeMean(double mn) { return RangeMean(kModuleBounds, mn); }
double WidthRangeMean(double b) { return RangeMean(kWidthBounds, b); }

double SinglePitchDeviation(double d, double mn, int Q) {
  // For d = 100, mn = 3 and Q = 6 the means are 79.06 and 2.646, grade 5 gives 5.86, and times
  // 1.414 that is 8.29, rounded to 8.5.
  return AtGrade(0.3 * (ModuleRangeMean(mn) + 0.4 * std::sqrt(DiameterRangeMean(d))) + 4, Q);
}

double ProfileFormDeviation(double d, double mn, int Q) {
  return AtGrade(
      2.5 * std::sqrt(ModuleRangeMean(mn)) + 0.17 * std::sqrt(DiameterRangeMean(d)) + 0.5, Q);
}

double HelixSlopeDeviation(double d, double b, int Q) {
  return AtGrade(0.07 * std::sqrt(DiameterRangeMean(d)) + 0.45 * std::sqrt(WidthRangeMean(b)) + 3,
                 Q);
}

}  // namespace gear::iso6336
