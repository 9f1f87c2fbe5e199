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
      oilAndSpeed_(materials),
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
  load_ = shape_;
  serviceRated_ = false;
  classes_.clear();
  widthsRated_ = 0;
  lowestLimit_ = std::numeric_limits<double>::infinity();
}

namespace {

// Whether two cases agree in every input of RateServiceLife but the tooth shape's.
bool sameService(const gear::iso6336::Case& a, const gear::iso6336::Case& b) {
  return a.n1 == b.n1 && a.H == b.H && a.steel == b.steel && a.limitedPitting == b.limitedPitting &&
         a.sig02 == b.sig02 && a.RzF == b.RzF && a.mn == b.mn;
}

bool samePoint(const gear::iso6336::LifePoint& a, const gear::iso6336::LifePoint& b) {
  return a.knees.Nst == b.knees.Nst && a.knees.Nref == b.knees.Nref && a.NL == b.NL &&
         a.exponent == b.exponent;
}

}  // namespace

// Whether the factors kept were found for every input OilAndSpeedFactors reads: the limits,
// the oil, the speed and the life points (the steel's knees, the cycles and the exponent).
bool MethodBStages::sameOilAndSpeed(const OilAndSpeedKept& k, const gear::iso6336::Case& c,
                                    double v, const gear::iso6336::ServiceLife& life) {
  return k.sigHlim[0] == c.sigHlim[0] && k.sigHlim[1] == c.sigHlim[1] && k.nu40 == c.nu40 &&
         k.nu50 == c.nu50 && k.v == v && samePoint(k.at[0], life.pitting[0]) &&
         samePoint(k.at[1], life.pitting[1]);
}

// The materials are rated in their order: each joins the load class of the first one before
// it whose load stage reads the same values.
void MethodBStages::rateMaterial(const gear::GearData& g, int material) {
  materialCase_ = gear::iso6336::CaseOf(g, input_);
  caseStale_ = true;
  const gear::iso6336::Case& c = materialCase_;
  // The factors the endurance limits do not change are rated once a group, again only for a
  // material whose case differs in what they read.
  if (!serviceRated_ || !sameService(c, serviceCase_)) {
    serviceLife_ = gear::iso6336::RateServiceLife(c, shape_);
    serviceCase_ = c;
    serviceRated_ = true;
  }
  Result& r = shape_;
  OilAndSpeedKept& kept = oilAndSpeed_[material];
  if (!kept.kept || !sameOilAndSpeed(kept, c, r.v, serviceLife_)) {
    kept = {{c.sigHlim[0], c.sigHlim[1]},
            c.nu40,
            c.nu50,
            r.v,
            {serviceLife_.pitting[0], serviceLife_.pitting[1]},
            gear::iso6336::OilAndSpeedFactors(c, serviceLife_, r.v),
            true};
  }
  gear::iso6336::RateMaterialLimits(c, serviceLife_, kept.factors, r);
  materials_[material] = {r.sigmaHG, r.sigmaFG, r.v, r.yp, r.yf};
  materialDefined_[material] = gear::iso6336::StageDefined(r, RatedStage::Materials);
  sigHlim1_[material] = c.sigHlim[0];
  sigHlim2_[material] = c.sigHlim[1];
  lowestLimit_ = std::min({lowestLimit_, c.sigHlim[0], c.sigHlim[1]});
  const bool limitsRead = c.steel == gear::iso6336::Steel::ThroughHardened;
  const auto sameLoad = [&](int other) {
    const MaterialValues& o = materials_[other];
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
  classes_.push_back({material, {}, 0, 0});
}

// The face width stage reads the tooth shape and the case's face widths, never the
// material, so one rating serves every load class. The case is that of the last material
// rated for the group (the walk puts each material back after its design, the last one
// last): it differs from each material's in the face widths and the endurance limits alone,
// and stressesAt sets the limits of the class it rates.
void MethodBStages::rateFaceWidth(const gear::GearData& g) {
  // Of the case the steps below change the face widths, the power and the endurance limits
  // only, each set again before it is read: the material's case is copied once a group.
  if (caseStale_) {
    case_ = materialCase_;
    caseStale_ = false;
  }
  case_.b[0] = case_.b[1] = g.K * g.mno;
  for (LoadClass& c : classes_) c.count = c.next = 0;
  loadPower_ = std::numeric_limits<double>::quiet_NaN();
  gear::iso6336::RateFaceWidth(case_, sizesOf(widthsRated_++), load_);
  widthOutside_ = load_.faceWidthOutside.has_value();
  widthDefined_ = gear::iso6336::StageDefined(load_, RatedStage::FaceWidth);
  // The floor holds for every material when it holds for the lowest endurance limits.
  case_.sigHlim[0] = case_.sigHlim[1] = lowestLimit_;
  if (widthsRated_ == 1) floorOfShape_ = gear::iso6336::ContactFloorOfShape(case_, shape_);
  floor_ = gear::iso6336::ContactStressFloor(load_, floorOfShape_);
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

bool MethodBStages::surelyFailsPitting(int material, double P) const {
  const double root = std::sqrt(P);
  const MaterialValues& limits = materials_[material];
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
  // Of the material stage the stresses read the speed and the running-in allowances.
  const MaterialValues& m = materials_[c.first];
  Result& r = load_;
  r.v = m.v;
  r.yp = m.yp;
  r.yf = m.yf;
  case_.sigHlim[0] = sigHlim1_[c.first];
  case_.sigHlim[1] = sigHlim2_[c.first];
  // The part of the load that reads no material serves every class rated at this power.
  if (!(loadPower_ == P)) {
    case_.P = P;
    gear::iso6336::RateLoadAtPower(case_, r);
    loadPower_ = P;
  }
  gear::iso6336::RateLoadFactors(case_, r);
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
  const MaterialValues& limits = materials_[material];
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
