// Factors of the tooth-root bending (rupture) rating.
#include "gear/calc/bending_factors.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <span>

#include "gear/calc/gear_math.h"
#include "gear/calc/steel_rules.h"

namespace gear {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Form factor chart: for each shift (rows) and range of zv (columns), the straight
// curve p - q zv, as {p, q}. The curve x = -0.5 is missing below 20 teeth and reads 0.
struct Curve {
  double p, q;
};
constexpr double kChartShifts[] = {0.5, 0.4, 0.3, 0.2, 0.1, 0, -0.1, -0.2, -0.3, -0.4, -0.5};
constexpr double kChartRangeTops[] = {20, 30, 50, 80, 100, kInfinity};
// clang-format off
constexpr Curve kFormCurves[][6] = {
//  10 <= zv <= 20   20 < zv <= 30    30 < zv <= 50      50 < zv <= 80        80 < zv <= 100    zv > 100
  {{2.657, 0.0247}, {2.261, 0.0049}, {2.159, 0.0015},   {2.119, 0.0007},     {2.075, 0.00015}, {2.07, 0.00007}},
  {{2.93, 0.033},   {2.428, 0.0079}, {2.2855, 0.00315}, {2.18967, 0.00123},  {2.103, 0.00015}, {2.098, 0.00007}},
  {{3.29, 0.046},   {2.598, 0.0114}, {2.385, 0.0043},   {2.26333, 0.00187},  {2.13, 0.0002},   {2.137, 0.00023}},
  {{3.74, 0.062},   {2.83, 0.0165},  {2.5165, 0.00605}, {2.31067, 0.00193},  {2.24, 0.00105},  {2.163, 0.00028}},
  {{4.258, 0.0808}, {3.07, 0.0214},  {2.665, 0.0079},   {2.40167, 0.00263},  {2.303, 0.0014},  {2.219, 0.00056}},
  {{4.968, 0.1084}, {3.358, 0.0279}, {2.8105, 0.00965}, {2.49467, 0.00333},  {2.376, 0.00185}, {2.247, 0.00056}},
  {{5.8, 0.1415},   {3.626, 0.0328}, {3.005, 0.0121},   {2.61667, 0.00433},  {2.466, 0.00245}, {2.307, 0.00086}},
  {{6.679, 0.1751}, {4.033, 0.0428}, {3.1885, 0.01465}, {2.70433, 0.00497},  {2.539, 0.0029},  {2.335, 0.00086}},
  {{8.435, 0.2507}, {4.537, 0.0558}, {3.3655, 0.01675}, {2.81467, 0.00573},  {2.644, 0.0036},  {2.384, 0.001}},
  {{9.314, 0.2786}, {5.226, 0.0742}, {3.645, 0.0215},   {2.92, 0.007},       {2.636, 0.00345}, {2.398, 0.00107}},
  {{0, 0},          {6.587, 0.1101}, {4.184, 0.03},     {3.134, 0.009},      {2.786, 0.00465}, {2.458, 0.00137}},
};
// clang-format on
constexpr int kChartShiftCount = std::size(kChartShifts);
constexpr int kChartRangeCount = std::size(kChartRangeTops);

// Stress correction curves for x = 0, +0.5 and -0.5 (columns): up to 100 virtual teeth a
// Newton polynomial on these nodes, taken in this order, with coefficients c0 … c10 (rows);
// above 100 the straight line a + slope zv.
constexpr double kStressNodes[] = {20, 25, 30, 40, 60, 100, 200, 80, 120, 150};
constexpr double kStressCoefficients[][3] = {
    {1.551, 1.8, 1.334},
    {0.0076, 0.0056, 0.0084},
    {-0.00014, -0.0002, -0.00016},
    {3.666e-6, 6.3333e-6, 5e-6},
    {-1.05949e-7, -1.30952e-7, -1.32143e-7},
    {1.59444e-9, 1.50496e-9, 1.81448e-9},
    {-9.73344e-12, -8.06956e-12, -1.06094e-11},
    {2.5932e-13, 1.2729e-13, 2.1976e-13},
    {-3.4263e-15, -1.2793e-15, -2.4246e-15},
    {3.2586e-17, 1.0282e-17, 1.8883e-17},
    {5.46925e-19, 3.56883e-19, 5.96898e-19},
};
struct Line {
  double a, slope;
};
constexpr Line kStressLines[] = {{1.732, 0.00064}, {1.9, 0.00025}, {1.54, 0.00105}};
enum StressCurve { kNoShift, kPlusHalf, kMinusHalf };

// Life curves for bending, one per steel type.
constexpr LifeStretch kThroughHardened[] = {{1e4, true, 2.5, 0}, {3e6, true, 3e6, 1.0 / 6}};
constexpr LifeStretch kCaseHardened[] = {{1000, true, 2.5, 0}, {3e6, true, 3e6, 0.115}};
constexpr LifeStretch kNitrided[] = {{1000, true, 1.2, 0}, {3e6, false, 3e6, 0.012}};
constexpr std::span<const LifeStretch> kBendingLife[] = {kThroughHardened, kCaseHardened,
                                                         kNitrided};

// Per steel type: Yrrelt below 1 µm, and a - c (Rtm + 1)^exponent from 1 µm up to 40 µm.
struct SurfaceRow {
  double smooth, a, c, exponent;
};
constexpr SurfaceRow kSurface[] = {
    {1.12, 1.674, 0.529, 0.1}, {1.07, 5.306, 4.203, 0.01}, {1.025, 4.299, 3.259, 0.005}};

// Per steel type: Yx = a - slope mno between 5 and 30 mm, floor from 30 mm.
struct SizeRow {
  double a, slope, floor;
};
constexpr SizeRow kSize[] = {{1.03, 0.006, 0.85}, {1.05, 0.01, 0.75}, {1.075, 0.015, 0.7}};

// Per steel type: Ysrelt = a + c Ysa.
struct NotchRow {
  double a, c;
};
constexpr NotchRow kNotch[] = {{0.875, 0.0714}, {0.924, 0.0457}, {0.62, 0.217}};

// What the tooth-root factors need of one gear of the pair.
struct Tooth {
  double z, x, s, ra, rb, rw;
};
Tooth Pinion(const GearData& g) { return {g.Z1, g.x1, g.s1, g.ra1, g.rb1, g.dw1 / 2}; }
Tooth Wheel(const GearData& g) { return {g.Z2, g.x2, g.s2, g.ra2, g.rb2, g.dw2 / 2}; }

double StressCurveAt(StressCurve curve, double zv) {
  if (zv > 100) return kStressLines[curve].a + kStressLines[curve].slope * zv;
  double sum = kStressCoefficients[0][curve];
  double product = 1;
  for (int i = 0; i < static_cast<int>(std::size(kStressNodes)); ++i) {
    product *= zv - kStressNodes[i];
    sum += kStressCoefficients[i + 1][curve] * product;
  }
  return sum;
}

// arccos written as an arctangent, pi/2 at 0.
double ArcCos(double c) {
  if (c == 0) return kHalfPi;
  return std::atan(std::sqrt(1 - c * c) / c);
}

double AnalyticalFormFactor(const GearData& g, const Tooth& t) {
  const double alpha = Radians(g.alpha);
  const double tipAngle = ArcCos(t.rb / t.ra);
  const double dedendum = (1.25 - t.x) * g.mno;
  const double tipThickness = t.ra * (t.s / t.rw + 2 * (Inv(alpha) - Inv(tipAngle)));
  const double arm = 2.25 * g.mno - Tan(tipAngle) * tipThickness / 2;
  const double transverseThickness = t.s / std::cos(Radians(g.beta));
  const double rootChord = 0.85 * (transverseThickness + 2 * dedendum * Tan(g.alphat));
  return 6 * arm * g.mno * std::cos(tipAngle) / (rootChord * rootChord * std::cos(alpha));
}

double AnalyticalStressCorrection(const GearData& g, const Tooth& t) {
  const double filletRadius = 0.38 * g.mno;
  const double addendum = (1 + t.x) * g.mno;
  const double L = t.s / addendum;
  const double qs = t.s / (2 * filletRadius);
  return (1.2 + 0.13 * L) * Power(qs, 1 / (1.21 + 2.3 / L));
}

struct ToothRoot {
  double Yfa, Ysa;
};

ToothRoot ToothRootFactors(const GearData& g, const Tooth& t, CalcVariant program) {
  if (program == CalcVariant::Optimiser) {
    return {AnalyticalFormFactor(g, t), AnalyticalStressCorrection(g, t)};
  }
  const double zv = VirtualTeeth(t.z, g.beta);
  return {ChartFormFactor(zv, t.x), ChartStressCorrection(zv, t.x)};
}

}  // namespace

double VirtualTeeth(double z, double betaDegrees) {
  const double c = std::cos(Radians(betaDegrees));
  return z / (c * c * c);
}

double ChartFormFactor(double zv, double x) {
  int range = 0;
  while (range < kChartRangeCount - 1 && zv > kChartRangeTops[range]) ++range;
  const auto curve = [&](int row) {
    return kFormCurves[row][range].p - kFormCurves[row][range].q * zv;
  };
  if (x >= kChartShifts[0]) return curve(0);
  // Between the curve at or just below x and the one 0.1 above it.
  for (int row = 1; row < kChartShiftCount; ++row) {
    if (x >= kChartShifts[row]) {
      const double t = (x - kChartShifts[row]) / 0.1;
      return (1 - t) * curve(row) + t * curve(row - 1);
    }
  }
  return curve(kChartShiftCount - 1);
}

double ChartStressCorrection(double zv, double x) {
  const double none = StressCurveAt(kNoShift, zv);
  // The line through the curve at 0 and the one at +0.5 or -0.5, extended beyond them.
  if (x >= 0) return ((0.5 - x) * none + x * StressCurveAt(kPlusHalf, zv)) / 0.5;
  return ((0.5 + x) * none - x * StressCurveAt(kMinusHalf, zv)) / 0.5;
}

double BendingContactRatioFactor(const GearData& g) { return 0.25 + 0.75 / g.epsalpha; }

double BendingHelixAngleFactor(const GearData& g) {
  const double overlap = g.epsbeta <= 1 ? g.epsbeta : 1;
  const double lowest = 1 - 0.25 * overlap;
  const double Ybeta = 1 - overlap * g.beta / 120;
  return Ybeta < lowest ? lowest : Ybeta;
}

void FormFactors(GearData& g, CalcVariant program) {
  g.Yfa1 = ToothRootFactors(g, Pinion(g), program).Yfa;
  g.Yfa2 = ToothRootFactors(g, Wheel(g), program).Yfa;
}

void StressCorrectionFactors(GearData& g, CalcVariant program) {
  g.Ysa1 = ToothRootFactors(g, Pinion(g), program).Ysa;
  g.Ysa2 = ToothRootFactors(g, Wheel(g), program).Ysa;
}

void BendingLifeFactors(GearData& g) {
  const int row = SteelRow(g.typeacier);
  if (row < 0) return;
  g.Ynt1 = LifeFactor(kBendingLife[row], g.NL1);
  g.Ynt2 = LifeFactor(kBendingLife[row], g.NL2);
}

double RelativeSurfaceFactor(const GearData& g) {
  const int row = SteelRow(g.typeacier);
  if (row < 0 || g.Rtm >= 40) return g.Yrrelt;
  const SurfaceRow& s = kSurface[row];
  if (g.Rtm < 1) return s.smooth;
  return s.a - s.c * Power(g.Rtm + 1, s.exponent);
}

double SizeFactor(const GearData& g) {
  const int row = SteelRow(g.typeacier);
  if (g.mno <= 5) return 1;
  if (row < 0) return g.Yx;
  if (g.mno >= 30) return kSize[row].floor;
  return kSize[row].a - kSize[row].slope * g.mno;
}

void NotchSensitivityFactors(GearData& g) {
  const int row = SteelRow(g.typeacier);
  if (row < 0) return;
  g.Ysrelt1 = kNotch[row].a + kNotch[row].c * g.Ysa1;
  g.Ysrelt2 = kNotch[row].a + kNotch[row].c * g.Ysa2;
}

}  // namespace gear
