// The ISO 6336:2019 method B rating of an external spur or helical steel pair (ISO 6336-1,
// -2 and -3, with the 2006 edition's three differing factors on demand): pitting and
// tooth-root bending safety factors and every factor behind them. A calculation only: no
// screen, keyboard or file.
#pragma once

#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_life.h"
#include "gear/calc/iso6336_result.h"
#include "gear/calc/iso6336_root.h"

namespace gear::iso6336 {

// Rates the pair of the case: the four stages below in order.
Result Rate(const Case& c);

// The same rating in four stages, by the inputs each reads beyond those of the stages
// before it. Run in this order on one record they give what Rate gives; a search over many
// designs keeps a stage's record and reruns only the stages whose inputs changed.
//
// Teeth, shifts, module, angles, basic rack, tip alteration, gear bodies (bores, web, rim),
// elastic constants and the grade Q: the geometry, the virtual gears, the tooth root, the
// stiffness before the load, the masses, ZH, ZE and the deviations fpt and ffalpha.
void RateToothShape(const Case& c, Result& r);
// Where the tooth shape stage takes each gear's critical section from (gear 0 the pinion,
// 1 the wheel): CriticalSectionOf, or a search's store of the sections it has found, which
// must give what CriticalSectionOf gives for the same inputs.
class SectionFinder {
 public:
  virtual std::optional<CriticalSection> find(int gear, const SectionInputs& in) = 0;

 protected:
  ~SectionFinder() = default;
};
void RateToothShape(const Case& c, Result& r, SectionFinder& sections);
// Face widths (and Q, the edition, fZCa): the overlap ratio, Zeps, Zbeta, ZB, ZD, the form
// factor's load sharing, Ybeta, YDT, fHbeta and the exponent of KFbeta.
void RateFaceWidth(const Case& c, Result& r);
// The face width stage in its two parts, for a search that rates the same face widths on
// many pairs of the same sizes: what reads the face widths, the helix angle, the module,
// the reference diameters d, Q and the edition alone (the overlap ratio, Zbeta, Ybeta, the
// widths bF and the helix slope deviations), then the rest with those put in the record.
struct FaceWidthSizes {
  int edition = 2019;
  double b = 0, epsbeta = 0, Zbeta = 0, Ybeta = 0, fHbeta = 0;
  PerGear bF{}, fHbeta1328{};
};
FaceWidthSizes SizesOfFaceWidth(const Case& c, const PerGear& d);
void RateFaceWidth(const Case& c, const FaceWidthSizes& sizes, Result& r);
// Steel, endurance limits, oil, roughness, speed and life: the speed, the load cycles, the
// life, lubricant, velocity, roughness, notch and size factors, the stress limits sigmaHG
// and sigmaFG and the running-in allowances.
void RateMaterials(const Case& c, Result& r);
// The materials stage in its two steps, for a search that rates many materials of one
// steel on one tooth shape. RateServiceLife finds what the endurance limits do not change:
// the speed, the load cycles, ZNT, YNT, YdeltarelT, YRrelT and YX, and returns where the
// cycles lie on the pitting curve and the flanks' relative radius of curvature; it reads of
// the case n1, H, the steel, the pitting curve, sig02, RzF and mn. RateMaterialLimits finds
// the rest from the limits: ZL, ZV, ZR, sigmaHG, sigmaFG and the running-in allowances.
struct ServiceLife {
  LifePoint pitting[2];
  double rhored = 0;  // mm, at the pitch point
};
ServiceLife RateServiceLife(const Case& c, Result& r);
void RateMaterialLimits(const Case& c, const ServiceLife& life, Result& r);
// The lubricant and velocity factors of both gears read, beyond the service life, only the
// limits, the oil and the speed v: a search keeps them for the tooth shapes that share
// these, and gives them to RateMaterialLimits.
struct OilAndSpeed {
  PerGear ZL{}, ZV{};
};
OilAndSpeed OilAndSpeedFactors(const Case& c, const ServiceLife& life, double v);
void RateMaterialLimits(const Case& c, const ServiceLife& life, const OilAndSpeed& f, Result& r);
// Power and application factor (and tip relief, the given KHbeta, the adjusted mesh and the
// deviation for KHalpha): the load, the stiffness under it, Kv, KHbeta, KFbeta, KHalpha,
// KFalpha, the stresses and the safety factors; then the method's domain.
void RateLoad(const Case& c, Result& r);

// The load stage in its two steps, for a search that rates a face width at one power for
// many materials. RateStresses finds the load, the load factors and the stresses; of what
// RateMaterials writes it reads only v, yp and yf, and of the materials only sigHlim, for
// the running-in of through-hardened steel. RateSafetyFactors divides each material's
// stress limits by the stresses and says whether the method applies.
void RateStresses(const Case& c, Result& r);
// RateStresses in two steps: RateLoadAtPower finds what reads no material (the load, the
// stiffness under it, the resonance speed and range, sigmaH0 and sigmaF0), from the case's
// P, n1, KA, z1 and mn; RateLoadFactors the load factors and the stresses from it, with
// what RateMaterials writes and the limits as above.
void RateLoadAtPower(const Case& c, Result& r);
void RateLoadFactors(const Case& c, Result& r);
void RateSafetyFactors(Result& r);

// A floor under each gear's contact stress at any power P: sigmaH >= floor sqrt(P) (MPa, P
// in kW), for a search to set aside the designs that surely fall short without rating their
// load. The load factors are taken at their least: KHalpha 1, KHbeta 1 (or the one given),
// Kv the least for the total contact ratio; 0 where KHbeta may fall below 1 (the running-in
// of a through-hardened steel under 320 MPa). Less than the computed stress by far more than
// its rounding. From a record rated up to its face width.
PerGear ContactStressFloor(const Case& c, const Result& r);
// The same floor in two parts, for a search that rates many face widths of one tooth shape:
// the factor that reads the case and the tooth shape alone (from a record rated up to its
// tooth shape), then the floor of a face width with it.
double ContactFloorOfShape(const Case& c, const Result& r);
PerGear ContactStressFloor(const Result& r, double ofShape);

// The stages by the values they write that the method's domain asks to be numbers.
enum class RatedStage { ToothShape, FaceWidth, Materials, Stresses, SafetyFactors };
// Whether every value that stage writes and the domain checks is a number: the method
// applies where no stage found the pair outside it, every stage's values are numbers and the
// pinion runs outside the main resonance of Kv.
bool StageDefined(const Result& r, RatedStage stage);

// The verdicts against the minimum safety factors: true when both gears reach it (equality
// counts as enough). A result outside the method's domain has none.
bool PittingSafe(const Result& r, double SHmin);
bool BendingSafe(const Result& r, double SFmin);

// French name of the range of Kv (UTF-8): "sous-critique", "résonance principale",
// "intermédiaire", "supercritique".
const char* RangeName(KvRange range);

}  // namespace gear::iso6336
