// The method B stages of the exact searches.
#include "optimiser/design/method_b_stages.h"

#include <algorithm>
#include <cmath>

#include "gear/calc/iso6336_rating.h"

namespace optimiser {

using gear::iso6336::Result;

SafetyMinimums safetyMinimums(double Csecu) { return {std::sqrt(Csecu), Csecu}; }

bool pittingReaches(const Result& r, const SafetyMinimums& m) {
  return r.SH[0] >= m.SH && r.SH[1] >= m.SH;
}

bool bendingReaches(const Result& r, const SafetyMinimums& m) {
  return r.SF[0] >= m.SF && r.SF[1] >= m.SF;
}

PowerCheck pittingCheck(const Result& r, const SafetyMinimums& m) {
  const double ratio = std::min(r.SH[0], r.SH[1]) / m.SH;
  return {!r.outside && pittingReaches(r, m), ratio * ratio};
}

PowerCheck bendingCheck(const Result& r, const SafetyMinimums& m) {
  return {!r.outside && bendingReaches(r, m), std::min(r.SF[0], r.SF[1]) / m.SF};
}

PowerChecks powerChecks(const Result& r, const SafetyMinimums& m) {
  return {pittingCheck(r, m), bendingCheck(r, m)};
}

std::optional<double> CarriedPowers::capacity() const {
  if (!pitting || !bending) return std::nullopt;
  return std::min(*pitting, *bending);
}

MethodBStages::MethodBStages(const gear::iso6336::Input& input, double Csecu, int materials)
    : input_(input), minimums_(safetyMinimums(Csecu)), materials_(materials) {}

void MethodBStages::rateToothShape(const gear::GearData& g) {
  shape_ = Result{};
  gear::iso6336::RateToothShape(gear::iso6336::CaseOf(g, input_), shape_);
}

void MethodBStages::rateMaterial(const gear::GearData& g, int material) {
  Result& r = materials_[material];
  r = shape_;
  gear::iso6336::RateMaterials(gear::iso6336::CaseOf(g, input_), r);
}

void MethodBStages::rateFaceWidth(const gear::GearData& g) {
  case_ = gear::iso6336::CaseOf(g, input_);
  design_ = shape_;
  gear::iso6336::RateFaceWidth(case_, design_);
}

// The face width's record takes each design's material factors in turn, and each rating of
// the load replaces the last one's. With a single material the case is the face width's.
void MethodBStages::prepareDesign(const gear::GearData& g, int material) {
  if (materials_.size() > 1) case_ = gear::iso6336::CaseOf(g, input_);
  gear::iso6336::CopyMaterials(materials_[material], design_);
}

const Result& MethodBStages::rateAt(double P) {
  case_.P = P;
  gear::iso6336::RateLoad(case_, design_);
  return design_;
}

CarriedPowers MethodBStages::carriedPowers(double P, const PowerChecks& atStart) {
  return optimiser::carriedPowers([this](double power) -> const Result& { return rateAt(power); },
                                  P, atStart, minimums_);
}

}  // namespace optimiser
