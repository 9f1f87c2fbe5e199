// What one ISO 6336 method B rating gives: every quantity of the calculation worth checking,
// per gear where they differ, and whether the method applies to the pair at all.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

namespace gear::iso6336 {

// Index 0 is the pinion, 1 the wheel.
using PerGear = std::array<double, 2>;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr PerGear kNaNs = {kNaN, kNaN};

// Where the pinion speed stands against the mesh's resonance speed.
enum class KvRange { Subcritical, MainResonance, Intermediate, Supercritical };

// Lengths in mm, angles in radians, stresses in MPa, deviations in µm, stiffnesses in
// N/(mm µm), speeds in m/s and min^-1, forces in N.
struct Result {
  int edition = 2019;
  // Why the method does not apply to the pair, in French (UTF-8): nothing when it applies.
  std::optional<std::string> outside;
  // The numbers hold. They do not when the pair lies outside the method's geometry; in the
  // main resonance range they do, and only the verdict is withheld.
  bool defined = true;
  // What the tooth shape and face width stages found outside the method, kept apart so that
  // a stage run again on a kept record gives its own finding; the load stage draws the two
  // fields above from them.
  std::optional<std::string> toothShapeOutside, faceWidthOutside;

  // Geometry of the teeth.
  double alphat = kNaN, alphawt = kNaN, betab = kNaN, aw = kNaN, u = kNaN;
  double epsalpha = kNaN, epsalphan = kNaN;
  PerGear d = kNaNs, db = kNaNs, da = kNaNs, df = kNaNs, h = kNaNs, zn = kNaNs;
  // Deviations of each gear (ISO 1328-1) and the pair's larger ones.
  PerGear fpt = kNaNs, ffalpha1328 = kNaNs, fHbeta1328 = kNaNs;
  double fpb = kNaN, ffalpha = kNaN, fHbeta = kNaN;
  // Single stiffness before the load is known, and the gears' reduced mass (kg/mm).
  double cthprime = kNaN, cprimeSolid = kNaN, CR = kNaN, CB = kNaN, mred = kNaN;
  // Tooth root at the 30 degree tangents and the load at the outer point of single contact.
  PerGear sFn = kNaNs, rhoF = kNaNs, hFe = kNaNs, alphaFen = kNaNs, den = kNaNs;
  PerGear qs = kNaNs, YFbase = kNaNs, YS = kNaNs;
  double YB = kNaN;  // the wheel's rim; a solid pinion has 1
  double ZH = kNaN, ZE = kNaN, M1 = kNaN, M2 = kNaN;

  // Face width.
  double b = kNaN, epsbeta = kNaN, epsgamma = kNaN;
  double Zeps = kNaN, Zbeta = kNaN, ZB = kNaN, ZD = kNaN;
  double feps = kNaN, Ybeta = kNaN, YDT = kNaN, NF = kNaN;
  PerGear bF = kNaNs, YF = kNaNs;

  // Materials, lubricant and life; the life-dependent factors are those at each gear's
  // number of cycles.
  double v = kNaN, ZW = 1, ZX = 1, yp = kNaN, yf = kNaN;
  PerGear NL = kNaNs, ZL = kNaNs, ZV = kNaNs, ZR = kNaNs, ZNT = kNaNs, sigmaHG = kNaNs;
  PerGear YNT = kNaNs, YdeltarelT = kNaNs, YRrelT = kNaNs, YX = kNaNs, sigmaFG = kNaNs;

  // Load.
  double Ft = kNaN, w = kNaN, cprime = kNaN, cgammaalpha = kNaN, cgammabeta = kNaN;
  double nE1 = kNaN, N = kNaN, NS = kNaN, Kv = kNaN;
  KvRange range = KvRange::Subcritical;
  double KHbeta = kNaN, KFbeta = kNaN, KHalpha = kNaN, KFalpha = kNaN, sigmaH0 = kNaN;
  PerGear sigmaH = kNaNs, SH = kNaNs, sigmaF0 = kNaNs, sigmaF = kNaNs, SF = kNaNs;
};

}  // namespace gear::iso6336
