// The method B stages of the exact searches.
#include "optimiser/design/method_b_stages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "gear/calc/iso6336_rating.h"

namespace optimiser {

using gear::iso6336::RatedStage;
using gear::iso6336::Result;

SafetyMinimums safetyMinimums(double Csecu) { return {std::sqrt(Csecu), Csecu}; }

Safety safetyOf(const Result& r) { return {r.SH, r.SF, !r.outside}; }

bool pittingReaches(const Safety& s, const SafetyMinimums& m) {
  return s.SH[0] >= m.SH && s.SH[1] >= m.SH;
}

bool bendingReaches(const Safety& s, const SafetyMinimums& m) {
  return s.SF[0] >= m.SF && s.SF[1] >= m.SF;
}

PowerCheck pittingCheck(const Safety& s, const SafetyMinimums& m) {
  const double ratio = std::min(s.SH[0], s.SH[1]) / m.SH;
  return {s.applies && pittingReaches(s, m), ratio * ratio};
}

PowerCheck bendingCheck(const Safety& s, const SafetyMinimums& m) {
  return {s.applies && bendingReaches(s, m), std::min(s.SF[0], s.SF[1]) / m.SF};
}

PowerChecks powerChecks(const Safety& s, const SafetyMinimums& m) {
  return {pittingCheck(s, m), bendingCheck(s, m)};
}

std::optional<double> CarriedPowers::capacity() const {
  if (!pitting || !bending) return std::nullopt;
  return std::min(*pitting, *bending);
}

MethodBStages::MethodBStages(const gear::iso6336::Input& input, double Csecu, int materials)
    : input_(input),
      minimums_(safetyMinimums(Csecu)),
      materials_(materials),
      sigHlim1_(materials),
      sigHlim2_(materials),
      materialDefined_(materials),
      classOf_(materials) {
  classes_.reserve(materials);
}

void MethodBStages::rateToothShape(const gear::GearData& g) {
  shape_ = Result{};
  gear::iso6336::RateToothShape(gear::iso6336::CaseOf(g, input_), shape_, sections_);
  shapeOutside_ = shape_.toothShapeOutside.has_value();
  shapeDefined_ = gear::iso6336::StageDefined(shape_, RatedStage::ToothShape);
  classes_.clear();
  widthsRated_ = 0;
  lowestLimit_ = std::numeric_limits<double>::infinity();
}

// The materials are rated in their order: each joins the load class of the first one before
// it whose load stage reads the same values.
void MethodBStages::rateMaterial(const gear::GearData& g, int material) {
  materialCase_ = gear::iso6336::CaseOf(g, input_);
  caseStale_ = true;
  const gear::iso6336::Case& c = materialCase_;
  Result& r = materials_[material];
  r = shape_;
  gear::iso6336::RateMaterials(c, r);
  materialDefined_[material] = gear::iso6336::StageDefined(r, RatedStage::Materials);
  sigHlim1_[material] = c.sigHlim[0];
  sigHlim2_[material] = c.sigHlim[1];
  lowestLimit_ = std::min({lowestLimit_, c.sigHlim[0], c.sigHlim[1]});
  const bool limitsRead = c.steel == gear::iso6336::Steel::ThroughHardened;
  const auto sameLoad = [&](int other) {
    const Result& o = materials_[other];
    return o.yp == r.yp && o.yf == r.yf && o.v == r.v &&
           (!limitsRead || (sigHlim1_[other] == c.sigHlim[0] && sigHlim2_[other] == c.sigHlim[1]));
  };
  for (std::size_t k = 0; k < classes_.size(); ++k) {
    if (sameLoad(classes_[k].first)) {
      classOf_[material] = static_cast<int>(k);
      return;
    }
  }
  classOf_[material] = static_cast<int>(classes_.size());
  classes_.push_back({material, false, {}, 0, 0});
}

// The first class's record is rated at once, for whether the face width leaves the method;
// the others' when a power is first asked of them. The record holds the last material rated
// at every face width of the group (the walk puts each material back after its design, the
// last one last), so the case differs from that material's in the face widths alone (and in
// the power and endurance limits the stresses and the floor set before they read them).
void MethodBStages::rateFaceWidth(const gear::GearData& g) {
  // Of the case the steps below change the face widths, the power and the endurance limits
  // only, each set again before it is read: the material's case is copied once a group.
  if (caseStale_) {
    case_ = materialCase_;
    caseStale_ = false;
  }
  case_.b[0] = case_.b[1] = g.K * g.mno;
  for (LoadClass& c : classes_) {
    c.widthRated = false;
    c.count = c.next = 0;
  }
  sizes_ = &sizesOf(widthsRated_++);
  LoadClass& first = classes_.front();
  Result& r = materials_[first.first];
  rateWidth(r);
  first.widthRated = true;
  widthOutside_ = r.faceWidthOutside.has_value();
  widthDefined_ = gear::iso6336::StageDefined(r, RatedStage::FaceWidth);
  // The floor holds for every material when it holds for the lowest endurance limits.
  case_.sigHlim[0] = case_.sigHlim[1] = lowestLimit_;
  if (widthsRated_ == 1) floorOfShape_ = gear::iso6336::ContactFloorOfShape(case_, shape_);
  floor_ = gear::iso6336::ContactStressFloor(r, floorOfShape_);
}

const gear::iso6336::FaceWidthSizes& MethodBStages::sizesOf(std::size_t n) {
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  if (n == 0) {
    const SizesOfGroup group = {
        {bits(case_.beta), bits(case_.mn), bits(shape_.d[0]), bits(shape_.d[1])},
        case_.Q,
        case_.edition};
    if (!(group == sizesGroup_)) {
      sizesGroup_ = group;
      keptSizes_.clear();
    }
  }
  const std::array<std::uint64_t, 2> b = {bits(case_.b[0]), bits(case_.b[1])};
  if (keptSizes_.size() <= n) keptSizes_.resize(n + 1);
  KeptSizes& kept = keptSizes_[n];
  if (!kept.any || kept.b[0] != b[0] || kept.b[1] != b[1])
    kept = {b, true, gear::iso6336::SizesOfFaceWidth(case_, shape_.d)};
  return kept.sizes;
}

void MethodBStages::rateWidth(Result& r) const { gear::iso6336::RateFaceWidth(case_, *sizes_, r); }

bool MethodBStages::surelyFailsPitting(int material, double P) const {
  const double root = std::sqrt(P);
  const Result& limits = materials_[material];
  return limits.sigmaHG[0] < minimums_.SH * floor_[0] * root ||
         limits.sigmaHG[1] < minimums_.SH * floor_[1] * root;
}

const MethodBStages::Stresses& MethodBStages::stressesAt(int loadClass, double P, bool keep) {
  LoadClass& c = classes_[loadClass];
  for (int i = 0; i < c.count; ++i) {
    if (c.kept[i].P == P) {
      c.next = 1 - i;
      return c.kept[i];
    }
  }
  Result& r = materials_[c.first];
  if (!c.widthRated) {
    rateWidth(r);
    c.widthRated = true;
  }
  case_.P = P;
  case_.sigHlim[0] = sigHlim1_[c.first];
  case_.sigHlim[1] = sigHlim2_[c.first];
  gear::iso6336::RateStresses(case_, r);
  Stresses* s = &scratch_;
  if (keep) {
    s = &c.kept[c.next];
    c.next = 1 - c.next;
    c.count = std::min(c.count + 1, static_cast<int>(c.kept.size()));
  }
  *s = {P, r.sigmaH, r.sigmaF,
        gear::iso6336::StageDefined(r, RatedStage::Stresses) &&
            r.range != gear::iso6336::KvRange::MainResonance};
  return *s;
}

// The division and the domain of the whole method's last step, with the stresses shared.
Safety MethodBStages::safetyAt(int material, double P, bool keep) {
  const Stresses& s = stressesAt(classOf_[material], P, keep);
  const Result& limits = materials_[material];
  Safety out;
  bool finite = true;
  for (int i = 0; i < 2; ++i) {
    out.SH[i] = limits.sigmaHG[i] / s.sigmaH[i];
    out.SF[i] = limits.sigmaFG[i] / s.sigmaF[i];
    finite = finite && std::isfinite(out.SH[i]) && std::isfinite(out.SF[i]);
  }
  out.applies = appliesBeforeLoad() && shapeDefined_ && widthDefined_ &&
                materialDefined_[material] && s.defined && finite;
  return out;
}

// A design the method leaves out before its load carries no power: its searches would walk
// down to the lowest power for nothing.
CarriedPowers MethodBStages::carriedPowers(int material, double P, const PowerChecks& atStart) {
  if (!appliesBeforeLoad() || !shapeDefined_ || !widthDefined_ || !materialDefined_[material])
    return {};
  return optimiser::carriedPowers(
      [this, material](double power) { return safetyAt(material, power, false); }, P, atStart,
      minimums_);
}

}  // namespace optimiser
