// The ISO 6336 method B rating of the designs an exact search walks, stage by stage as the
// walk reaches them: the tooth shape once a group, each material once a group, the face
// width once a K, and the stresses at each power a search asks of a K, shared by the
// materials that load the teeth alike; with the powers a design carries with the minimum
// safety factors SH >= sqrt(Csecu) and SF >= Csecu.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_input.h"
#include "gear/calc/iso6336_rating.h"
#include "gear/calc/iso6336_result.h"
#include "optimiser/design/carried_power.h"
#include "optimiser/design/critical_sections.h"

namespace optimiser {

// The minimum safety factors of a run: SHmin = sqrt(Csecu), SFmin = Csecu.
struct SafetyMinimums {
  double SH = 1, SF = 1;
};
SafetyMinimums safetyMinimums(double Csecu);

// What a rating at one power says of a design: both gears' safety factors and whether the
// method applies (no reason outside it, the main resonance of Kv among them).
struct Safety {
  gear::iso6336::PerGear SH{}, SF{};
  bool applies = false;
};
Safety safetyOf(const gear::iso6336::Result& r);

// Whether a rating reaches the minimums: both gears' factors at least the minimum, a factor
// that is not a number falling short. Whether the method applies is not asked.
bool pittingReaches(const Safety& s, const SafetyMinimums& minimums);
bool bendingReaches(const Safety& s, const SafetyMinimums& minimums);

// A rating's checks for the monotone search: carried when the method applies and both gears
// reach the minimum; the scale (SH / SHmin)^2 for pitting, SF / SFmin for bending, by the
// smaller of the gears.
PowerCheck pittingCheck(const Safety& s, const SafetyMinimums& minimums);
PowerCheck bendingCheck(const Safety& s, const SafetyMinimums& minimums);
inline PowerCheck pittingCheck(const gear::iso6336::Result& r, const SafetyMinimums& minimums) {
  return pittingCheck(safetyOf(r), minimums);
}
inline PowerCheck bendingCheck(const gear::iso6336::Result& r, const SafetyMinimums& minimums) {
  return bendingCheck(safetyOf(r), minimums);
}

struct PowerChecks {
  PowerCheck pitting, bending;
  bool carried() const { return pitting.carried && bending.carried; }
};
PowerChecks powerChecks(const Safety& s, const SafetyMinimums& minimums);
inline PowerChecks powerChecks(const gear::iso6336::Result& r, const SafetyMinimums& minimums) {
  return powerChecks(safetyOf(r), minimums);
}

// The powers (kW) a design carries with the minimums, for pitting and for bending, each by
// its own monotone search starting at the same power; nothing where it carries none.
struct CarriedPowers {
  std::optional<double> pitting, bending;
  // min(pitting, bending): the design's capacity; nothing unless both are found.
  std::optional<double> capacity() const;
};

// The searches of a design whose rating at P is rate(P) (a Result or a Safety), started at
// `start` whose checks are atStart.
template <class Rate>
CarriedPowers carriedPowers(Rate&& rate, double start, const PowerChecks& atStart,
                            const SafetyMinimums& minimums) {
  CarriedPowers powers;
  powers.pitting = largestCarriedPower([&](double P) { return pittingCheck(rate(P), minimums); },
                                       start, atStart.pitting);
  powers.bending = largestCarriedPower([&](double P) { return bendingCheck(rate(P), minimums); },
                                       start, atStart.bending);
  return powers;
}

// One worker's stages. Each step reads the gear record of the walk as it stands at that step
// (geometry computed, and the material, K and power data of the design) and keeps what it
// rated. The materials whose load stage reads the same values (the running-in allowances,
// and the endurance limits for through-hardened steel) share one rating of the stresses at
// each power; each design's safety factors are its own limits over them, the very division
// the whole method makes.
class MethodBStages {
 public:
  // For a space of `materials` materials, numbered from 0.
  MethodBStages(const gear::iso6336::Input& input, double Csecu, int materials);

  void rateToothShape(const gear::GearData& g);
  void rateMaterial(const gear::GearData& g, int material);
  void rateFaceWidth(const gear::GearData& g);

  // The method applies to the geometry of this K whatever its load: neither its tooth shape
  // nor its face width lies outside it.
  bool appliesBeforeLoad() const { return !shapeOutside_ && !widthOutside_; }
  // The design of this K and the material rated at P kW; `keep` keeps the stresses for the
  // other materials (a power many designs are rated at).
  Safety safetyAt(int material, double P, bool keep = true);
  PowerChecks checksAt(int material, double P, bool keep = true) {
    return powerChecks(safetyAt(material, P, keep), minimums_);
  }
  // Whether the design of this K and the material surely falls short of the pitting minimum
  // at P, by the floor under its contact stresses, without its load rated: then it neither
  // reaches the minimums nor carries P.
  bool surelyFailsPitting(int material, double P) const;
  // The powers it carries, the searches starting at P, whose checks are atStart.
  CarriedPowers carriedPowers(int material, double P, const PowerChecks& atStart);

  const SafetyMinimums& minimums() const { return minimums_; }

 private:
  // The stresses of a K at a power and whether the load stage's values hold there.
  struct Stresses {
    double P = 0;
    gear::iso6336::PerGear sigmaH{}, sigmaF{};
    bool defined = false;
  };
  // The materials that share the load stage's inputs: the first of them holds the values of
  // the material stage that the stresses read.
  struct LoadClass {
    int first = 0;
    std::array<Stresses, 2> kept;
    int next = 0;   // the kept stresses replaced next: the one used least lately
    int count = 0;  // how many are kept, for this K
  };
  const Stresses& stressesAt(int loadClass, double P, bool keep);
  // The sizes' part of the face width stage for K, the n-th K of the group: the groups of a
  // unit walk the same K with the same module, helix angle and reference diameters, so the
  // one found for the n-th K of a group before is kept while all its inputs are the same
  // (compared by their exact bits: the group's once a group, the face widths at each K).
  const gear::iso6336::FaceWidthSizes& sizesOf(std::size_t n);
  struct SizesOfGroup {
    std::array<std::uint64_t, 4> inputs{};  // beta, mn, d1, d2
    int Q = 0, edition = 0;
    bool operator==(const SizesOfGroup&) const = default;
  };
  struct KeptSizes {
    std::array<std::uint64_t, 2> b{};  // b1, b2
    bool any = false;
    gear::iso6336::FaceWidthSizes sizes;
  };

  const gear::iso6336::Input input_;
  const SafetyMinimums minimums_;
  gear::iso6336::Case case_;
  gear::iso6336::Case materialCase_;  // the case of the last material rated for the group
  // The tooth shape of the group, the factors of the material stage that the endurance
  // limits do not change, rated for the case serviceCase_ when serviceRated_, and the last
  // material rated.
  gear::iso6336::Result shape_;
  gear::iso6336::Case serviceCase_;
  gear::iso6336::ServiceLife serviceLife_;
  bool serviceRated_ = false;
  // The tooth shape and the face width of this K, which read no material, rated once a K;
  // each class's stresses are rated on it with that class's material values put in.
  gear::iso6336::Result load_;
  double loadPower_ = 0;  // kW, the power load_'s part that reads no material is rated at
  // What the designs read of each material's rating for the group: its stress limits, and
  // the speed and running-in allowances the stresses read.
  struct MaterialValues {
    gear::iso6336::PerGear sigmaHG{}, sigmaFG{};
    double v = 0, yp = 0, yf = 0;
  };
  std::vector<MaterialValues> materials_;
  // Each material's lubricant and velocity factors with the inputs they were found for: the
  // groups of one pinion tooth count and module share them.
  struct OilAndSpeedKept {
    double sigHlim[2] = {0, 0}, nu40 = 0, nu50 = 0, v = 0;
    gear::iso6336::LifePoint at[2]{};
    gear::iso6336::OilAndSpeed factors;
    bool kept = false;
  };
  std::vector<OilAndSpeedKept> oilAndSpeed_;
  static bool sameOilAndSpeed(const OilAndSpeedKept& k, const gear::iso6336::Case& c, double v,
                              const gear::iso6336::ServiceLife& life);
  CriticalSectionStore sections_;
  SizesOfGroup sizesGroup_;
  std::vector<KeptSizes> keptSizes_;
  std::size_t widthsRated_ = 0;              // how many K of the group have been rated
  std::vector<double> sigHlim1_, sigHlim2_;  // MPa, the case's of each material
  std::vector<bool> materialDefined_;
  std::vector<int> classOf_;
  std::vector<LoadClass> classes_;
  gear::iso6336::PerGear floor_{};  // MPa/sqrt(kW), the contact stresses' floor of the K
  double floorOfShape_ = 0;         // the floor's factor of the group
  double lowestLimit_ = 0;          // MPa, the lowest sigmaHlim of the group's materials
  bool shapeOutside_ = false, widthOutside_ = false;
  bool shapeDefined_ = false, widthDefined_ = false;
  bool caseStale_ = true;  // case_ is not yet the last rated material's
  Stresses scratch_;
};

}  // namespace optimiser
