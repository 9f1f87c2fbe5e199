// The method B case of a pair of the gear record.
#include "gear/calc/iso6336_case.h"

namespace gear::iso6336 {
namespace {

Steel SteelOf(char typeacier) {
  switch (typeacier) {
    case '1':
      return Steel::ThroughHardened;
    case '3':
      return Steel::Nitrided;
    // '2' and any other character rate as case-hardened.
    default:
      return Steel::CaseHardened;
  }
}

}  // namespace

Case CaseOf(const GearData& g, const Input& input) {
  Case c;
  c.z[0] = g.Z1;
  c.z[1] = g.Z2;
  c.mn = g.mno;
  c.alphan = g.alpha;
  c.beta = g.beta;
  c.x[0] = g.x1;
  c.x[1] = g.x2;
  c.haP = input.haP;
  c.hfP = input.hfP;
  c.rhofP = input.rhofP;
  c.kmn = input.kmn;
  c.di[0] = input.di1;
  c.di[1] = input.di2;
  c.bsb = input.bsb;
  c.sRmn = input.sRmn;
  c.b[0] = c.b[1] = g.K * g.mno;
  c.n1 = g.N1;
  c.P = g.Ptrans;
  c.KA = g.Ka;
  c.H = g.H;
  c.Q = g.Q;
  c.nu40 = g.visc40;
  // nu50 is passed on only when visc40 is 0, so the case never holds both viscosities.
  c.nu50 = g.visc40 == 0 ? g.visc50 : 0;
  c.RzH = g.Rtm;
  c.RzF = input.RzF > 0 ? input.RzF : g.Rtm;
  c.steel = SteelOf(g.typeacier);
  c.sigHlim[0] = 10 * g.sigHlim1;
  c.sigHlim[1] = 10 * g.sigHlim2;
  // Takes the 2.1 back out of sigFE and turns daN/mm2 into MPa: sigFE1 = 84 gives 400.
  c.sigFlim[0] = 10 * g.sigFE1 / 2.1;
  c.sigFlim[1] = 10 * g.sigFE2 / 2.1;
  c.E = input.E;
  c.nu = input.nu;
  c.sig02 = input.sig02;
  // The file's choices are doubles compared exactly, so anything but 1 turns limited pitting off.
  c.limitedPitting = input.piqure == 1;
  c.Ca = input.Ca;
  c.KHbGiven = input.KHb;
  c.adjusted = g.typedenture == '2';
  c.largerDeviation = input.KHaEcart == 2;
  // Any edition but 2006 becomes 2019, so the factor functions see one of these two values.
  c.edition = input.edition == 2006 ? 2006 : 2019;
  c.fZCa = input.fZCa;
  return c;
}

}  // namespace gear::iso6336
