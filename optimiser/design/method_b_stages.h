// The ISO 6336 method B rating of the designs an exact search walks, stage by stage as the
// walk reaches them: the tooth shape once a group, each material once a group, the face
// width once a K, and the load of each design at every power a search asks of it; with the
// powers the design carries with the minimum safety factors SH >= sqrt(Csecu) and
// SF >= Csecu.
#pragma once

#include <optional>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_input.h"
#include "gear/calc/iso6336_result.h"
#include "optimiser/design/carried_power.h"

namespace optimiser {

// The minimum safety factors of a run: SHmin = sqrt(Csecu), SFmin = Csecu.
struct SafetyMinimums {
  double SH = 1, SF = 1;
};
SafetyMinimums safetyMinimums(double Csecu);

// Whether a rating reaches the minimums: both gears' factors at least the minimum, a factor
// that is not a number falling short. Whether the method applies is not asked.
bool pittingReaches(const gear::iso6336::Result& r, const SafetyMinimums& minimums);
bool bendingReaches(const gear::iso6336::Result& r, const SafetyMinimums& minimums);

// A rating's checks for the monotone search: carried when the method applies (no reason
// outside, the main resonance of Kv among them) and both gears reach the minimum; the scale
// (SH / SHmin)^2 for pitting, SF / SFmin for bending, by the smaller of the gears.
PowerCheck pittingCheck(const gear::iso6336::Result& r, const SafetyMinimums& minimums);
PowerCheck bendingCheck(const gear::iso6336::Result& r, const SafetyMinimums& minimums);

struct PowerChecks {
  PowerCheck pitting, bending;
  bool carried() const { return pitting.carried && bending.carried; }
};
PowerChecks powerChecks(const gear::iso6336::Result& r, const SafetyMinimums& minimums);

// The powers (kW) a design carries with the minimums, for pitting and for bending, each by
// its own monotone search starting at the same power; nothing where it carries none.
struct CarriedPowers {
  std::optional<double> pitting, bending;
  // min(pitting, bending): the design's capacity; nothing unless both are found.
  std::optional<double> capacity() const;
};

// The searches of a design rated at P by rate(P), started at `start` whose checks are
// atStart.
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
// (geometry computed, and the material, K and power data of the design), builds the method's
// case from it and keeps what the step rated.
class MethodBStages {
 public:
  // For a space of `materials` materials, numbered from 0.
  MethodBStages(const gear::iso6336::Input& input, double Csecu, int materials);

  void rateToothShape(const gear::GearData& g);
  void rateMaterial(const gear::GearData& g, int material);
  void rateFaceWidth(const gear::GearData& g);
  // Joins the group's tooth shape, the K's face width and the material's factors for the
  // design of g; what follows rates its load.
  void prepareDesign(const gear::GearData& g, int material);

  // The method applies to the design's geometry whatever its load: neither its tooth shape
  // nor its face width lies outside it.
  bool appliesBeforeLoad() const { return !design_.toothShapeOutside && !design_.faceWidthOutside; }
  // The prepared design rated at P kW: its record, whose load the next rating replaces.
  const gear::iso6336::Result& rateAt(double P);
  // The powers it carries, the searches starting at P, whose checks are atStart.
  CarriedPowers carriedPowers(double P, const PowerChecks& atStart);

  const SafetyMinimums& minimums() const { return minimums_; }

 private:
  const gear::iso6336::Input input_;
  const SafetyMinimums minimums_;
  gear::iso6336::Case case_;
  gear::iso6336::Result shape_, design_;
  std::vector<gear::iso6336::Result> materials_;
};

}  // namespace optimiser
