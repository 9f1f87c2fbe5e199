// The inputs of one ISO 6336 method B rating of an external spur or helical steel pair, and
// how the gear record and iso6336.don give them.
#pragma once

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_input.h"

namespace gear::iso6336 {

enum class Steel { ThroughHardened, CaseHardened, Nitrided };

// Index 0 is the pinion, 1 the wheel. Lengths in mm, angles in degrees, stresses in MPa,
// deviations in µm.
struct Case {
  // Teeth and tool.
  double z[2] = {0, 0};
  double mn = 0, alphan = 20, beta = 0;
  double x[2] = {0, 0};
  double haP = 1, hfP = 1.25, rhofP = 0.38;  // basic rack, in modules
  double kmn = 0;                            // tip alteration
  // Gear bodies.
  double di[2] = {0, 0};
  double bsb = 0, sRmn = 0;  // web and rim of the wheel, 0 for a solid wheel
  // Face widths.
  double b[2] = {0, 0};
  // Service.
  double n1 = 0;  // min^-1
  double P = 0;   // kW
  double KA = 1;
  double H = 0;  // h
  int Q = 6;
  double nu40 = 0, nu50 = 0;  // mm^2/s, 0 when not given; nu50 only counts without nu40
  double RzH = 0, RzF = 0;    // µm, 0 when not given
  // Materials, the same steel type for both gears.
  Steel steel = Steel::CaseHardened;
  double sigHlim[2] = {0, 0};
  double sigFlim[2] = {0, 0};
  double E = 206000, nu = 0.3;
  double sig02 = 600;
  bool limitedPitting = true;
  // Load distribution.
  double Ca = 0;        // tip relief, µm
  double KHbGiven = 0;  // 0: computed
  bool adjusted = false;
  bool largerDeviation = false;  // KHalpha from the larger of fpb and ffalpha
  // Edition and the 2019 tip relief factor.
  int edition = 2019;
  double fZCa = 1;
};

// The case of the pair in g, whose geometry is computed (Z2 and x2 as the calculation settled
// them) and whose endurance limits are as the materials give them, before the simplified
// rating clamps sigHlim: sigHlim and sigFE (daN/mm2) give sigmaHlim = 10 sigHlim and
// sigmaFlim = 10 sigFE / 2.1 (typed limits have sigFE = 2.1 sigFlim); b = K mno for both
// gears; visc40, else visc50; Rtm for the flanks and, unless RzF is given, the roots;
// typedenture 2 is an adjusted mesh.
Case CaseOf(const GearData& g, const Input& input);

}  // namespace gear::iso6336
