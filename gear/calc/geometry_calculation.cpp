// The geometry of the running pair: reference and working geometry, contact ratios, slidings.
#include "gear/calc/geometry_calculation.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "gear/calc/gear_math.h"

namespace gear {

namespace {

// Newton's method on the involute is only trusted between 10 and 30 degrees; a step that
// leaves this band ends the search unconverged, and bisection then finds the root.
constexpr double kNewtonLow = 0.1745329252;
constexpr double kNewtonHigh = 0.5235987756;
constexpr double kNewtonTolerance = 1E-8;
constexpr int kNewtonLastStep = 300;  // the counter is tested before stepping: 301 steps

// The root of inv(phi) = target on (0, pi/2), to the last bit: inv increases there from 0 to
// infinity, so a positive target has exactly one root. The upper end is the double just
// below pi/2, where the cosine is still positive.
double InvoluteRoot(double target) {
  double low = 0;
  double high = std::numbers::pi / 2;
  for (;;) {
    const double middle = low + (high - low) / 2;
    if (middle <= low || middle >= high) break;
    if (Inv(middle) < target) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return std::abs(Inv(low) - target) <= std::abs(Inv(high) - target) ? low : high;
}

void OverlapRatios(GearData& g, double tanBetaw) {
  g.epsbeta = g.b * tanBetaw / (kPi * g.mw);
  g.epsgamma = g.epsalpha + g.epsbeta;
}

double WheelTeeth(const GearData& g, CalcVariant program) {
  return program == CalcVariant::Optimiser ? RoundHalfAway(g.u * g.Z1) : g.Z2;
}

}  // namespace

double FaceWidth(const GearData& g) { return g.K * g.mno; }

double PinionVolume(double mno, double Z1, double b) {
  const double diameter = mno * Z1;
  return diameter * diameter * b;
}

void GeometryCalculation(GearData& g, CalcVariant program) {
  BasicGeometry(g, program);
  g.alphawt = WorkingPressureAngle(g);
  g.mw = WorkingModule(g);
  g.aw = WorkingCentreDistance(g);
  WorkingDiameters(g);
  g.betaw = WorkingHelixAngle(g);
  ContactRatios(g);
  Slidings(g);
}

void BasicGeometry(GearData& g, CalcVariant program) {
  // Only a design of the optimiser has its shifts imposed; an analysis keeps the typed x2
  // whatever the last run was.
  if (g.designMode == 2 && g.RunMode != '1') g.x2 = -g.x1;
  g.Z2 = WheelTeeth(g, program);
  const double alpha = Radians(g.alpha);
  const double beta = Radians(g.beta);
  g.b = FaceWidth(g);
  g.alphat = std::atan(Tan(alpha) / std::cos(beta));
  g.mt = g.mno / std::cos(beta);
  g.d1 = g.mt * g.Z1;
  g.d2 = g.mt * g.Z2;
  g.ra1 = g.d1 / 2 + g.mno * (1 + g.x1);
  g.ra2 = g.d2 / 2 + g.mno * (1 + g.x2);
  g.rb1 = std::cos(g.alphat) * g.Z1 * g.mt / 2;
  g.rb2 = std::cos(g.alphat) * g.Z2 * g.mt / 2;
  g.omega1 = kPi * g.N1 / 30;
}

double WorkingInvolute(const GearData& g) {
  // inv(alphawt) = inv(alphat) + 2 (x1 + x2) tan(alpha) / (Z1 + Z2), with tan(alpha) written
  // as tan(alphat) cos(beta).
  return Tan(g.alphat) * (1 + 2 * (g.x1 + g.x2) * std::cos(Radians(g.beta)) / (g.Z1 + g.Z2)) -
         g.alphat;
}

bool HasWorkingAngle(const GearData& g) { return WorkingInvolute(g) > 0; }

double SmallestShiftSum(const GearData& g) {
  return -Inv(g.alphat) * (g.Z1 + g.Z2) / (2 * Tan(g.alphat) * std::cos(Radians(g.beta)));
}

double WorkingPressureAngle(GearData& g) {
  const double target = WorkingInvolute(g);
  double phi = g.alphat;
  double residual = target - Tan(phi) + phi;
  for (int step = 0; std::abs(residual) > kNewtonTolerance && step <= kNewtonLastStep &&
                     phi >= kNewtonLow && phi <= kNewtonHigh;
       ++step) {
    phi += residual / (Tan(phi) * Tan(phi));  // d(inv phi)/d(phi) = tan^2(phi)
    residual = target - Tan(phi) + phi;
  }
  // A converged Newton angle is kept as it is; where Newton stopped short (a step left the
  // band, or the transverse angle lay outside it), the root is found by bisection. With no
  // positive target there is no working angle at all.
  if (!(std::abs(residual) <= kNewtonTolerance)) {
    phi = target > 0 ? InvoluteRoot(target) : std::numeric_limits<double>::quiet_NaN();
  }
  g.alphawt = phi;
  g.alphaw = 180 * phi / kPi;
  return phi;
}

double WorkingModule(const GearData& g) { return std::cos(g.alphat) * g.mt / std::cos(g.alphawt); }

double WorkingCentreDistance(GearData& g) {
  g.a0 = (g.Z1 + g.Z2) * g.mt / 2;
  return g.a0 * std::cos(g.alphat) / std::cos(g.alphawt);
}

void WorkingDiameters(GearData& g) {
  g.dw1 = g.mw * g.Z1;
  g.dw2 = g.mw * g.Z2;
}

double WorkingHelixAngle(const GearData& g) {
  return std::atan(Tan(Radians(g.beta)) * g.dw1 / g.d1);
}

void ContactRatios(GearData& g) {
  // The path of contact runs between the points where the tip circles cut the line of
  // action, T1T2 = (rb1 + rb2) tan alphawt long; measured in transverse base pitches.
  const double approach = std::sqrt(g.ra2 * g.ra2 - g.rb2 * g.rb2);
  const double recess = std::sqrt(g.ra1 * g.ra1 - g.rb1 * g.rb1);
  const double tangencies = (g.rb1 + g.rb2) * std::tan(g.alphawt);
  const double basePitch = kPi * g.mt * std::cos(g.alphat);
  g.epsalpha = (approach + recess - tangencies) / basePitch;
  OverlapRatios(g, Tan(g.betaw));
}

void FaceWidthAndOverlap(GearData& g, double tanBetaw) {
  g.b = FaceWidth(g);
  OverlapRatios(g, tanBetaw);
}

void Slidings(GearData& g) {
  // rho1 and rho2 are the distances of a contact point from the tangency points T1 and T2;
  // the wheel turns at omega1 * Z1 / Z2.
  const double t1t2 = std::sin(g.alphawt) * (g.Z1 + g.Z2) * g.mw / 2;

  double rho2 = std::sqrt(g.ra2 * g.ra2 - g.rb2 * g.rb2);
  double rho1 = t1t2 - rho2;
  double v1 = g.omega1 * rho1;
  double v2 = g.Z1 * g.omega1 * rho2 / g.Z2;
  g.gT1 = (v1 - v2) / (v1 + v2);

  rho1 = std::sqrt(g.ra1 * g.ra1 - g.rb1 * g.rb1);
  rho2 = t1t2 - rho1;
  v1 = g.omega1 * rho1;
  v2 = g.Z1 * g.omega1 * rho2 / g.Z2;
  g.gT2 = (v1 - v2) / (v2 + v1);
}

}  // namespace gear
