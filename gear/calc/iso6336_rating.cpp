// The ISO 6336 method B rating in its four stages.
#include "gear/calc/iso6336_rating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "gear/calc/iso6336_bending.h"
#include "gear/calc/iso6336_contact.h"
#include "gear/calc/iso6336_geometry.h"
#include "gear/calc/iso6336_life.h"
#include "gear/calc/iso6336_load_factors.h"
#include "gear/calc/iso6336_root.h"
#include "gear/calc/iso6336_stiffness.h"
#include "gear/calc/iso6336_tolerances.h"
#include "platform/number_format.h"

namespace gear::iso6336 {
namespace {

// Indexed like the pairs of Result, 0 for the pinion and 1 for the wheel, with the article
// included so that a name follows a noun directly in a reason.
constexpr const char* kGearNames[] = {"du pignon", "de la roue"};
// The stress correction factor's formula holds for notch parameters from 1 up to 8.
constexpr double kLowestNotch = 1, kNotchLimit = 8;
constexpr double kBendingTestFactor = 2;  // YST of the reference test gear

// The first reason a stage finds is the one it keeps: the pair leaves the method's geometry.
// Each reason is short enough to follow "Pas de verdict : " on a line of the pages.
void Outside(std::optional<std::string>& stageReason, const std::string& reason) {
  // Later reasons are dropped, so the order of the checks decides which one the reader sees. The
  // stages reset their reason before their first check; otherwise one from an earlier run would
  // stay.
  if (!stageReason) stageReason = reason;
}

std::string Shown(double v) { return platform::FormatTrimmed(v, 3); }

// The tests are negated comparisons so that a value that is not a number fails them too. Nothing
// stops here: the stage goes on computing and just keeps the reason.
void CheckGeometry(const Case& c, Result& r) {
  if (!std::isfinite(r.alphawt))
    Outside(r.toothShapeOutside, "déports sans angle de pression de fonctionnement");
  for (int i = 0; i < 2; ++i) {
    if (!(r.da[i] > r.db[i]))
      Outside(r.toothShapeOutside,
              std::string("cercle de tête ") + kGearNames[i] + " dans son cercle de base");
    // The bore is held against the mean of the tip and root diameters: with da = 50 and df = 41 it
    // must stay under 45.5.
    if (!(c.di[i] < (r.da[i] + r.df[i]) / 2))
      Outside(r.toothShapeOutside,
              std::string("alésage ") + kGearNames[i] + " plus grand que sa denture");
  }
  if (!(r.epsalpha > 0))
    Outside(r.toothShapeOutside, "les cercles de tête ne laissent pas de conduite (εα ≤ 0)");
}

// Each gear's own search for its critical section.
class SearchedSections final : public SectionFinder {
 public:
  // The gear's index is ignored and nothing is remembered, so equal inputs are searched again.
  // Another SectionFinder can be passed to RateToothShape to supply sections differently.
  std::optional<CriticalSection> find(int, const SectionInputs& in) override {
    return CriticalSectionOf(in);
  }
};

void ToothRoots(const Case& c, Result& r, SectionFinder& sections) {
  // Stands for a root that could not be found. Writing it overwrites all eight fields, so no value
  // of an earlier case survives in Result.
  constexpr RootSection kNoRoot{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
  for (int i = 0; i < 2; ++i) {
    const RootInputs in{r.zn[i], c.x[i],           c.mn,       Rad(c.alphan), c.hfP,
                        c.rhofP, r.da[i] - r.d[i], r.epsalphan};
    // The finder gets six of the eight root inputs; the tip height and epsalphan enter only
    // afterwards, in RootOf. A section can therefore serve any pair that agrees on those six.
    const std::optional<CriticalSection> section =
        sections.find(i, {in.zn, in.x, in.mn, in.alphan, in.hfP, in.rhofP});
    // A missing section and a RootOf without result end alike, as kNoRoot, which the test of sFn
    // below detects.
    const RootSection root =
        (section ? RootOf(in, *section) : std::optional<RootSection>()).value_or(kNoRoot);
    r.sFn[i] = root.sFn;
    r.rhoF[i] = root.rhoF;
    r.den[i] = root.den;
    r.alphaFen[i] = root.alphaFen;
    r.hFe[i] = root.hFe;
    r.YFbase[i] = root.YF;
    r.qs[i] = root.qs;
    r.YS[i] = root.YS;
    if (std::isnan(root.sFn))
      Outside(r.toothShapeOutside,
              std::string("pied ") + kGearNames[i] + " sans section critique (raccordement)");
    else if (!(root.qs >= kLowestNotch && root.qs < kNotchLimit))
      Outside(r.toothShapeOutside, std::string("paramètre d'entaille ") + kGearNames[i] +
                                       " qs = " + Shown(root.qs) + " hors de 1 à 8");
  }
}

// The wheel is the webbed gear; its rim thickness is sRmn modules.
void WheelRim(const Case& c, Result& r) {
  // A missing factor becomes NaN, which reaches the wheel's root stress through the rim factor in
  // RateLoadAtPower; the pinion's keeps the factor 1.
  const std::optional<double> YB = RimThicknessFactor(c.sRmn * c.mn, r.h[1]);
  r.YB = YB.value_or(kNaN);
  if (!YB) Outside(r.toothShapeOutside, "jante de la roue plus mince que la demi-hauteur de dent");
}

// The values the pages and the command line show, named for the refusal of one undefined,
// each with the stage that writes it.
struct NamedValue {
  std::string_view name;
  double Result::*value;
  // Must name the stage that writes the value: Defined checks a stage by this tag, and a wrong one
  // would test a field not yet computed.
  RatedStage stage;
};
struct NamedPair {
  std::string_view name;
  PerGear Result::*value;
  RatedStage stage;
};
constexpr RatedStage kShape = RatedStage::ToothShape, kWidth = RatedStage::FaceWidth,
                     kMaterials = RatedStage::Materials, kStresses = RatedStage::Stresses,
                     kSafety = RatedStage::SafetyFactors;
// The order is visible to the user: UndefinedValue names the first undefined entry, going through
// this table before the pairs. A safety factor is thus named only when nothing else listed before
// it is undefined.
constexpr NamedValue kCheckedValues[] = {
    {"Ft", &Result::Ft, kStresses},
    {"v", &Result::v, kMaterials},
    {"Kv", &Result::Kv, kStresses},
    {"KHbeta", &Result::KHbeta, kStresses},
    {"KFbeta", &Result::KFbeta, kStresses},
    {"KHalpha", &Result::KHalpha, kStresses},
    {"KFalpha", &Result::KFalpha, kStresses},
    {"ZH", &Result::ZH, kShape},
    {"ZE", &Result::ZE, kShape},
    {"Zeps", &Result::Zeps, kWidth},
    {"Zbeta", &Result::Zbeta, kWidth},
    {"ZB", &Result::ZB, kWidth},
    {"ZD", &Result::ZD, kWidth},
    {"sigmaH0", &Result::sigmaH0, kStresses},
    {"Ybeta", &Result::Ybeta, kWidth},
    {"YB", &Result::YB, kShape},
    {"YDT", &Result::YDT, kWidth},
    {"epsalphan", &Result::epsalphan, kShape},
    {"cprime", &Result::cprime, kStresses},
    {"cgammaalpha", &Result::cgammaalpha, kStresses},
    {"N", &Result::N, kStresses},
};
constexpr NamedPair kCheckedPairs[] = {
    {"ZL", &Result::ZL, kMaterials},
    {"ZV", &Result::ZV, kMaterials},
    {"ZR", &Result::ZR, kMaterials},
    {"ZNT", &Result::ZNT, kMaterials},
    {"sigmaH", &Result::sigmaH, kStresses},
    {"sigmaHG", &Result::sigmaHG, kMaterials},
    {"SH", &Result::SH, kSafety},
    {"YF", &Result::YF, kWidth},
    {"YS", &Result::YS, kShape},
    {"YNT", &Result::YNT, kMaterials},
    {"YdeltarelT", &Result::YdeltarelT, kMaterials},
    {"YRrelT", &Result::YRrelT, kMaterials},
    {"YX", &Result::YX, kMaterials},
    {"sigmaF0", &Result::sigmaF0, kStresses},
    {"sigmaF", &Result::sigmaF, kStresses},
    {"sigmaFG", &Result::sigmaFG, kMaterials},
    {"SF", &Result::SF, kSafety},
    {"zn", &Result::zn, kShape},
    {"sFn", &Result::sFn, kShape},
    {"rhoF", &Result::rhoF, kShape},
    {"hFe", &Result::hFe, kShape},
    {"alphaFen", &Result::alphaFen, kShape},
};

// The first shown value that is not a number, named.
std::optional<std::string> UndefinedValue(const Result& r) {
  // Infinite values are refused as well as NaN. For a pair, the gear's number is appended, giving
  // SH1 for the pinion and SH2 for the wheel.
  for (const NamedValue& s : kCheckedValues)
    if (!std::isfinite(r.*s.value)) return "valeur non définie : " + std::string(s.name);
  for (const NamedPair& s : kCheckedPairs)
    for (int i = 0; i < 2; ++i)
      if (!std::isfinite((r.*s.value)[i]))
        return "valeur non définie : " + std::string(s.name) + std::to_string(i + 1);
  return std::nullopt;
}

// Whether the method applies, from the stages' reasons, the values and Kv's range.
void Domain(Result& r) {
  // Assigning afresh discards the verdict of an earlier run. A geometric reason wins over an
  // undefined value, which is often just its consequence: a root without a section leaves YS
  // undefined, but the reader is told about the section.
  r.outside = r.toothShapeOutside ? r.toothShapeOutside : r.faceWidthOutside;
  if (!r.outside) r.outside = UndefinedValue(r);
  // Set before the resonance test on purpose: a pair in the main resonance keeps defined true,
  // since its values are numbers, while outside still denies it a verdict.
  r.defined = !r.outside;
  if (r.defined && r.range == KvRange::MainResonance)
    r.outside = "résonance principale de Kv (" + Shown(r.NS) + " < N = " + Shown(r.N) + " ≤ 1.15)";
}

// Each stage's entries of the checked values, gathered at compile time so that the check of
// a stage reads its values directly.
template <RatedStage Stage, class Entry, std::size_t N>
constexpr std::size_t CountOf(const Entry (&entries)[N]) {
  // Adds 1 for each entry of the stage. The result sizes the array of EntriesOf, so both must be
  // given the same stage and table.
  std::size_t n = 0;
  for (const Entry& e : entries) n += e.stage == Stage;
  return n;
}
template <RatedStage Stage, class Member, std::size_t Count, class Entry, std::size_t N>
constexpr std::array<Member, Count> EntriesOf(const Entry (&entries)[N]) {
  // Starts with null member pointers; the loop fills every place because Count is the exact number
  // of matches.
  std::array<Member, Count> out{};
  std::size_t n = 0;
  for (const Entry& e : entries)
    if (e.stage == Stage) out[n++] = e.value;
  return out;
}

template <RatedStage Stage>
bool Defined(const Result& r) {
  // Built once per stage by the compiler. A stage may have no entry in a table, as the safety
  // factors have no single value; the array is then empty and its loop does nothing.
  static constexpr auto kValues =
      EntriesOf<Stage, double Result::*, CountOf<Stage>(kCheckedValues)>(kCheckedValues);
  static constexpr auto kPairs =
      EntriesOf<Stage, PerGear Result::*, CountOf<Stage>(kCheckedPairs)>(kCheckedPairs);
  bool finite = true;
  for (double Result::*value : kValues) finite = finite && std::isfinite(r.*value);
  for (PerGear Result::*pair : kPairs)
    finite = finite && std::isfinite((r.*pair)[0]) && std::isfinite((r.*pair)[1]);
  return finite;
}

}  // namespace

// The order is required, as each stage reads fields left by the ones before: the face width needs
// epsalpha and the tooth depths, the materials need qs, YS and the base pitch deviation, the load
// needs the running-in allowances and permissible stresses. After a stage is repeated, those that
// follow it must run again.
Result Rate(const Case& c) {
  Result r;
  RateToothShape(c, r);
  RateFaceWidth(c, r);
  RateMaterials(c, r);
  RateLoad(c, r);
  return r;
}

void RateToothShape(const Case& c, Result& r) {
  SearchedSections sections;
  RateToothShape(c, r, sections);
}

void RateToothShape(const Case& c, Result& r, SectionFinder& sections) {
  r.toothShapeOutside.reset();
  // Must come first: the diameters, angles and contact ratios it supplies are read by everything
  // below.
  PairGeometry(c, r);
  CheckGeometry(c, r);
  ToothRoots(c, r, sections);
  WheelRim(c, r);
  for (int i = 0; i < 2; ++i) {
    r.fpt[i] = SinglePitchDeviation(r.d[i], c.mn, c.Q);
    r.ffalpha1328[i] = ProfileFormDeviation(r.d[i], c.mn, c.Q);
  }
  // The larger pitch deviation of the two gears is projected onto the base pitch: 10 and 12 µm at
  // alphat = 20° give 12 * 0.94, about 11.3 µm. The profile deviation needs no projection.
  r.fpb = std::max(r.fpt[0], r.fpt[1]) * std::cos(r.alphat);
  r.ffalpha = std::max(r.ffalpha1328[0], r.ffalpha1328[1]);
  r.cthprime = TheoreticalSingleStiffness(r.zn[0], r.zn[1], c.x[0], c.x[1]);
  r.CR = BlankFactor(c.bsb, c.sRmn);
  r.CB = BasicRackFactor(c.hfP, c.alphan);
  // The stiffness before any effect of the load. RateLoadAtPower starts from it every time, so the
  // correction for the line load never accumulates.
  r.cprimeSolid = SingleStiffness(r.cthprime, r.CR, r.CB, c.beta);
  const double m1 = MassOnLineOfAction(r.da[0], r.df[0], r.db[0], c.di[0]);
  const double m2 = MassOnLineOfAction(r.da[1], r.df[1], r.db[1], c.di[1]);
  // The two masses act in series: equal masses m give m / 2, and a much heavier wheel leaves
  // nearly the pinion's mass alone.
  r.mred = m1 * m2 / (m1 + m2);
  r.ZH = ZoneFactor(r.alphat, r.alphawt, r.betab);
  r.ZE = ElasticityFactor(c.E, c.nu);
  const SingleContactRatios M = SingleContact(r.da, r.db, {c.z[0], c.z[1]}, r.alphawt, r.epsalpha);
  r.M1 = M.M1;
  r.M2 = M.M2;
}

void RateFaceWidth(const Case& c, Result& r) { RateFaceWidth(c, SizesOfFaceWidth(c, r.d), r); }

// Depends on the case and the reference diameters alone, not on the rest of Result, so one set of
// sizes can serve several tooth shapes that share both.
FaceWidthSizes SizesOfFaceWidth(const Case& c, const PerGear& d) {
  FaceWidthSizes s;
  s.edition = c.edition;
  s.b = std::min(c.b[0], c.b[1]);
  s.epsbeta = OverlapRatio(s.b, c.beta, c.mn);
  s.Zbeta = HelixAngleFactor(c.beta);
  s.Ybeta = HelixAngleFactorY(s.epsbeta, c.beta, c.edition);
  for (int i = 0; i < 2; ++i) {
    // For bending, a wider gear counts at most two modules more than its mate: widths of 50 and 40
    // with mn = 3 give 46 and 40.
    s.bF[i] = std::min(c.b[i], c.b[1 - i] + 2 * c.mn);
    // Uses the gear's full width, not the common width b.
    s.fHbeta1328[i] = HelixSlopeDeviation(d[i], c.b[i], c.Q);
  }
  s.fHbeta = std::max(s.fHbeta1328[0], s.fHbeta1328[1]);
  return s;
}

void RateFaceWidth(const Case& c, const FaceWidthSizes& sizes, Result& r) {
  r.faceWidthOutside.reset();
  r.edition = sizes.edition;
  r.b = sizes.b;
  r.epsbeta = sizes.epsbeta;
  r.Zbeta = sizes.Zbeta;
  r.Ybeta = sizes.Ybeta;
  r.bF = sizes.bF;
  r.fHbeta1328 = sizes.fHbeta1328;
  r.fHbeta = sizes.fHbeta;
  r.epsgamma = r.epsalpha + r.epsbeta;
  // A reason is noted but the stage carries on; a ratio that is not a number is caught as well.
  if (!(r.epsgamma > 1)) Outside(r.faceWidthOutside, "rapport total de conduite εγ ≤ 1");
  r.Zeps = ContactRatioFactor(r.epsalpha, r.epsbeta, c.beta);
  // The 2006 edition ignores the case's fZCa and takes 1.
  const double fZCa = c.edition == 2006 ? 1 : c.fZCa;
  r.ZB = SingleContactFactor(r.M1, r.epsbeta, c.beta, fZCa);
  r.ZD = SingleContactFactor(r.M2, r.epsbeta, c.beta, fZCa);
  r.feps = LoadSharingFactor(r.epsalphan, r.epsbeta, c.beta, c.edition);
  r.YDT = DeepToothFactor(r.epsalphan, c.Q, c.edition);
  // Starts from YFbase, which the tooth shape stage wrote, so repeating this stage does not
  // multiply by feps twice.
  for (int i = 0; i < 2; ++i) r.YF[i] = r.YFbase[i] * r.feps;
  r.NF = BendingExponent({c.b[0], c.b[1]}, r.h);
}

// RateServiceLife runs first, being an argument of the call. It writes r.v, which the limits then
// read for the velocity factor and the running-in allowances.
void RateMaterials(const Case& c, Result& r) { RateMaterialLimits(c, RateServiceLife(c, r), r); }

ServiceLife RateServiceLife(const Case& c, Result& r) {
  // Millimetres times revolutions per minute, over 60000, give m/s: d = 100 at 1500 rpm is about
  // 7.85 m/s.
  r.v = std::numbers::pi * r.d[0] * c.n1 / 60000;
  // 1500 rpm for 10000 hours make 9e8 cycles of the pinion; with u = 3 the wheel sees 3e8, so the
  // two gears can lie on different parts of a life curve.
  r.NL[0] = 60 * c.n1 * c.H;
  r.NL[1] = r.NL[0] / r.u;
  const LifeKnees pitting = PittingKnees(c.steel, c.limitedPitting);
  const LifeKnees bending = BendingKnees(c.steel);
  ServiceLife life;
  for (int i = 0; i < 2; ++i) {
    const double NL = r.NL[i];
    r.ZNT[i] = PittingLifeFactor(c.steel, c.limitedPitting, NL);
    r.YNT[i] = BendingLifeFactor(c.steel, NL);
    // The static value follows the stress correction factor YS, the endurance value the notch
    // parameter qs; NL then places the result between them.
    r.YdeltarelT[i] = AtLife(StaticNotchSensitivityFactor(c.steel, r.YS[i], c.sig02),
                             NotchSensitivityFactor(c.steel, r.qs[i], c.sig02), bending, NL);
    r.YRrelT[i] = AtLife(1, RelativeSurfaceFactor(c.steel, c.RzF), bending, NL);
    r.YX[i] = AtLife(1, SizeFactor(c.steel, c.mn), bending, NL);
    // Kept for ZL, ZV and ZR, which are found later at the same life. The bending factors are
    // complete here and need no such point.
    life.pitting[i] = LifePointOf(pitting, NL);
  }
  const double rho1 = r.db[0] * std::tan(r.alphawt) / 2, rho2 = r.db[1] * std::tan(r.alphawt) / 2;
  // The two curvatures add, so radii of 20 and 60 mm give 15 mm.
  life.rhored = rho1 * rho2 / (rho1 + rho2);
  return life;
}

// Takes the speed as an argument and leaves Result untouched, so the factors can be found once and
// handed to RateMaterialLimits for several pairs whose life points, limits, oil and speed agree.
OilAndSpeed OilAndSpeedFactors(const Case& c, const ServiceLife& life, double v) {
  OilAndSpeed f;
  for (int i = 0; i < 2; ++i) {
    const double sigHlim = c.sigHlim[i];
    // The lubricant and velocity factors, and the roughness factor below, go from 1 under
    // static stress to their values at endurance, each by the same log-log law.
    f.ZL[i] = AtLife(1, LubricantFactor(sigHlim, c.nu40, c.nu50), life.pitting[i]);
    f.ZV[i] = AtLife(1, VelocityFactor(sigHlim, v), life.pitting[i]);
  }
  return f;
}

void RateMaterialLimits(const Case& c, const ServiceLife& life, Result& r) {
  RateMaterialLimits(c, life, OilAndSpeedFactors(c, life, r.v), r);
}

void RateMaterialLimits(const Case& c, const ServiceLife& life, const OilAndSpeed& f, Result& r) {
  for (int i = 0; i < 2; ++i) {
    const double sigHlim = c.sigHlim[i];
    const LifePoint& at = life.pitting[i];
    r.ZL[i] = f.ZL[i];
    r.ZV[i] = f.ZV[i];
    r.ZR[i] = AtLife(1, RoughnessFactor(sigHlim, c.RzH, life.rhored), at);
    r.sigmaHG[i] = sigHlim * r.ZNT[i] * r.ZL[i] * r.ZV[i] * r.ZR[i] * r.ZW * r.ZX;
    // The test gear's factor turns the nominal limit sigFlim into a local stress, comparable with
    // sigmaF, which contains YS.
    r.sigmaFG[i] =
        c.sigFlim[i] * kBendingTestFactor * r.YNT[i] * r.YdeltarelT[i] * r.YRrelT[i] * r.YX[i];
  }
  const PerGear sigHlim = {c.sigHlim[0], c.sigHlim[1]};
  // Found in this stage because the allowances depend on steel, limits and speed but not on the
  // power. Kv and the transverse factors read them later.
  r.yp = RunningInAllowance(c.steel, r.fpb, sigHlim, r.v);
  r.yf = RunningInAllowance(c.steel, r.ffalpha, sigHlim, r.v);
}

// The first call sets the line load, N, NS and the stiffnesses that the second one needs.
void RateStresses(const Case& c, Result& r) {
  RateLoadAtPower(c, r);
  RateLoadFactors(c, r);
}

void RateLoadAtPower(const Case& c, Result& r) {
  // Torque in N m from kW and rpm: 10 kW at 1500 rpm give about 63.7 N m, and with d = 100 mm a
  // tangential force of about 1273 N.
  const double T1 = 30000 * c.P / (std::numbers::pi * c.n1);
  r.Ft = 2000 * T1 / r.d[0];
  r.w = r.Ft * c.KA / r.b;
  // The line load enters the stiffness, the stiffness the resonance speed nE1, and that speed N.
  // Power can therefore move a pair into another range of Kv although its speed stays the same.
  r.cprime = LoadedSingleStiffness(r.cprimeSolid, r.w);
  r.cgammaalpha = MeshStiffness(r.cprime, r.epsalpha);
  r.cgammabeta = 0.85 * r.cgammaalpha;

  r.nE1 = 30000 / (std::numbers::pi * c.z[0]) * std::sqrt(r.cgammaalpha / r.mred);
  r.N = c.n1 / r.nE1;
  r.NS = ResonanceLowerBound(r.w);
  r.range = RangeOf(r.N, r.NS);

  r.sigmaH0 = NominalContactStress(r.ZH * r.ZE * r.Zeps * r.Zbeta, r.Ft, r.d[0], r.b, r.u);
  // The rim factor applies to the wheel alone, which is the webbed gear.
  const double rim[] = {1, r.YB};
  for (int i = 0; i < 2; ++i)
    r.sigmaF0[i] =
        NominalRootStress(r.Ft, r.bF[i], c.mn, r.YF[i] * r.YS[i] * r.Ybeta * rim[i] * r.YDT);
}

// The factors build on one another: Kv raises the line load used for KHbeta, and KHbeta raises the
// one used for the transverse factors. They cannot be computed in another order.
void RateLoadFactors(const Case& c, Result& r) {
  r.Kv = DynamicFactor(
      DynamicInputsOf(r.cprime, r.w, r.fpb, r.yp, r.ffalpha, r.yf, c.Ca, r.epsgamma), r.N, r.NS);

  const double Fmb = r.Ft * c.KA * r.Kv / r.b;
  // A positive given value replaces method C; 0 or less asks for the calculation. KFbeta follows
  // from whichever was taken.
  r.KHbeta = c.KHbGiven > 0 ? c.KHbGiven
                            : FaceLoadFactorC({Fmb,
                                               r.b / r.d[0],
                                               r.fHbeta,
                                               r.cgammabeta,
                                               c.adjusted,
                                               c.steel,
                                               {c.sigHlim[0], c.sigHlim[1]},
                                               r.v});
  r.KFbeta = BendingFaceLoadFactor(r.KHbeta, r.NF);
  const double f = c.largerDeviation ? std::max(r.fpb, r.ffalpha) : r.fpb;
  const TransverseLoad K =
      TransverseLoadFactors(Fmb * r.KHbeta, r.cgammaalpha, f, r.yp, r.epsalpha, r.epsgamma, r.Zeps);
  r.KHalpha = K.KHalpha;
  r.KFalpha = K.KFalpha;

  const double KH = c.KA * r.Kv * r.KHbeta * r.KHalpha;
  const double KF = c.KA * r.Kv * r.KFbeta * r.KFalpha;
  const double single[] = {r.ZB, r.ZD};
  for (int i = 0; i < 2; ++i) {
    // Contact stress grows with the square root of the load factors and root stress in proportion:
    // a product of 1.44 multiplies the first by 1.2 and the second by 1.44.
    r.sigmaH[i] = single[i] * r.sigmaH0 * std::sqrt(KH);
    r.sigmaF[i] = r.sigmaF0[i] * KF;
  }
}

void RateSafetyFactors(Result& r) {
  for (int i = 0; i < 2; ++i) {
    r.SH[i] = r.sigmaHG[i] / r.sigmaH[i];
    r.SF[i] = r.sigmaFG[i] / r.sigmaF[i];
  }
  // Has to be last, since the safety factors are among the values it checks. A stress of 0 makes a
  // factor infinite, which is reported as undefined.
  Domain(r);
}

void RateLoad(const Case& c, Result& r) {
  RateStresses(c, r);
  RateSafetyFactors(r);
}

// A lower bound of sigmaH at 1 kW, available once the tooth shape and face width are rated. Ft is
// proportional to the power, so at 4 kW the bound doubles. KHalpha is left out, being at least 1.
PerGear ContactStressFloor(const Case& c, const Result& r) {
  return ContactStressFloor(r, ContactFloorOfShape(c, r));
}

// sigmaH0 sqrt(KA Kv KHbeta) at 1 kW, as ZH ZE Zbeta sqrt(Ft (u + 1) / (d1 u)) sqrt(KA KHbeta)
// for the tooth shape times Zeps sqrt(Kv / b) for the face width: the same product as the
// stress's in another order, whose rounding (a few parts in 1e16) the margin covers.
double ContactFloorOfShape(const Case& c, const Result& r) {
  constexpr double kThroughHardenedFloor = 320;  // MPa: yβ <= Fβx, so KHbeta >= 1
  // Surface-hardened steel keeps KHbeta at 1 or more because its allowance is at most 0.15 of the
  // misalignment. Through-hardened steel at 300 MPa has an allowance of 16 µm for 15 µm, so no
  // such bound holds and the floor becomes 0.
  double KHbeta = c.KHbGiven > 0 ? c.KHbGiven : 1;
  if (c.KHbGiven <= 0 && c.steel == Steel::ThroughHardened &&
      !(std::min(c.sigHlim[0], c.sigHlim[1]) >= kThroughHardenedFloor))
    KHbeta = 0;
  // Ft = 2000 T1 / d1 with T1 = 30000 P / (pi n1), at P = 1 kW.
  const double Ft = 2000 * (30000 / (std::numbers::pi * c.n1)) / r.d[0];
  return r.ZH * r.ZE * HelixAngleFactor(c.beta) * std::sqrt(Ft / r.d[0] * (r.u + 1) / r.u) *
         std::sqrt(c.KA * KHbeta);
}

PerGear ContactStressFloor(const Result& r, double ofShape) {
  constexpr double kMargin = 1 - 1e-9;
  const double least = ofShape * r.Zeps * std::sqrt(LeastDynamicFactor(r.epsgamma) / r.b);
  PerGear floor = {r.ZB * least * kMargin, r.ZD * least * kMargin};
  // An undefined or negative floor becomes 0, which excludes no pair.
  for (double& f : floor)
    if (!(f >= 0)) f = 0;
  return floor;
}

// Turns the run-time stage into the template's argument. It answers for the values that stage
// writes, not for those of earlier stages.
bool StageDefined(const Result& r, RatedStage stage) {
  switch (stage) {
    case RatedStage::ToothShape:
      return Defined<RatedStage::ToothShape>(r);
    case RatedStage::FaceWidth:
      return Defined<RatedStage::FaceWidth>(r);
    case RatedStage::Materials:
      return Defined<RatedStage::Materials>(r);
    case RatedStage::Stresses:
      return Defined<RatedStage::Stresses>(r);
    case RatedStage::SafetyFactors:
      return Defined<RatedStage::SafetyFactors>(r);
  }
  return false;
}

// outside is set by Domain, so this needs RateSafetyFactors to have run. A factor exactly equal to
// SHmin passes.
bool PittingSafe(const Result& r, double SHmin) {
  return !r.outside && !(r.SH[0] < SHmin) && !(r.SH[1] < SHmin);
}

bool BendingSafe(const Result& r, double SFmin) {
  return !r.outside && !(r.SF[0] < SFmin) && !(r.SF[1] < SFmin);
}

const char* RangeName(KvRange range) {
  constexpr const char* kNames[] = {"sous-critique", "résonance principale", "intermédiaire",
                                    "supercritique"};
  // The enumerator's value is the index, so the names must keep the order of KvRange and a new
  // range needs its name at the same place.
  return kNames[static_cast<int>(range)];
}

}  // namespace gear::iso6336
