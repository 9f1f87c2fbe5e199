// The ISO 6336 method B rating through its engine, against the published values of two worked
// checks (ISO/TR 6336-30:2017 example 1; a commercial method B report of the NREL 5 MW
// gearbox's parallel stage), the values of a reference calculation of the same pairs by the
// standard's method B (worked outside this program), and single factors worked out by hand
// where a wrong branch would show.
#include "gear/calc/iso6336_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>

#include "gear/calc/iso6336_bending.h"
#include "gear/calc/iso6336_contact.h"
#include "gear/calc/iso6336_life.h"
#include "gear/calc/iso6336_load_factors.h"
#include "gear/calc/iso6336_root.h"
#include "gear/calc/iso6336_tolerances.h"

namespace gear::iso6336 {
namespace {

using std::numbers::pi;

struct Expected {
  const char* name;
  double actual, expected;
};

// Every value within a relative tolerance of its expected one.
void ExpectWithin(double tolerance, std::initializer_list<Expected> values) {
  for (const Expected& v : values)
    EXPECT_NEAR(v.actual / v.expected, 1, tolerance)
        << v.name << " = " << v.actual << ", expected " << v.expected;
}

double Deg(double radians) { return radians * 180 / pi; }

// ISO/TR 6336-30 example 1: 17/103 teeth of module 8, 15.8° helix, 100 mm wide, at a centre
// distance of 500 mm, basic rack of profile D, grade 5, 9000 N·m at 360 min⁻¹, case-hardened
// 1500 MPa, oil of 320 mm²/s, flanks Ra 1 µm (Rz 6 µm), tip relief 70 µm, KHβ given 1.16.
Case TechnicalReportCase() {
  Case c;
  c.z[0] = 17;
  c.z[1] = 103;
  c.mn = 8;
  c.beta = 15.8;
  c.b[0] = c.b[1] = 100;
  c.x[0] = 0.145;
  // x2 from the centre distance, by hand: inv αwt − inv αt = 2 tan αn (x1 + x2) / (z1 + z2).
  const double an = 20 * pi / 180, b = 15.8 * pi / 180;
  const double at = std::atan(std::tan(an) / std::cos(b));
  const double a = 120 * 8 / std::cos(b) / 2;
  const double awt = std::acos(a * std::cos(at) / 500);
  const double sumx = (std::tan(awt) - awt - (std::tan(at) - at)) * 120 / (2 * std::tan(an));
  c.x[1] = sumx - 0.145;
  c.haP = 1;
  c.hfP = 1.4;
  c.rhofP = 0.39;
  c.Q = 5;
  c.n1 = 360;
  c.P = 9000 * pi * 360 / 30000;
  c.H = 50000;
  c.nu40 = 320;
  c.RzH = 6;
  c.RzF = 18;
  c.Ca = 70;
  c.sigHlim[0] = c.sigHlim[1] = 1500;
  c.sigFlim[0] = c.sigFlim[1] = 500;
  c.steel = Steel::CaseHardened;
  c.KHbGiven = 1.16;
  return c;
}

// The NREL 5 MW gearbox's parallel stage as the report rates it: 5000 kW at 1165.9 min⁻¹,
// KA 1.25, 175 200 h, 24/95 teeth of module 14, 10° helix, 360 mm wide, tip alteration
// −0.938 mm, grade 6, case-hardened 1500/430 MPa, flanks Rz 4.8 µm, roots Rz 20 µm, oil of
// 220 mm²/s, Ca 2 µm, KHβ given 1.15, bores 179.10 and 1193.32 mm, a webbed wheel, KHα from the
// larger deviation, 2006 edition.
Case NrelCase() {
  Case c;
  c.P = 5000;
  c.n1 = 1165.9;
  c.KA = 1.25;
  c.H = 175200;
  c.z[0] = 24;
  c.z[1] = 95;
  c.mn = 14;
  c.beta = 10;
  c.b[0] = c.b[1] = 360;
  c.x[0] = 0.48;
  c.x[1] = 0.6691;
  c.kmn = -0.938;
  c.Q = 6;
  c.steel = Steel::CaseHardened;
  c.sigHlim[0] = c.sigHlim[1] = 1500;
  c.sigFlim[0] = c.sigFlim[1] = 430;
  c.RzH = 4.8;
  c.RzF = 20;
  c.nu40 = 220;
  c.Ca = 2;
  c.KHbGiven = 1.15;
  c.di[0] = 179.10;
  c.di[1] = 1193.32;
  c.bsb = 0.25;
  c.sRmn = 5;
  c.largerDeviation = true;
  c.edition = 2006;
  return c;
}

TEST(Iso6336TechnicalReport, EveryPublishedPittingValueWithinHalfAPercent) {
  const Result r = Rate(TechnicalReportCase());
  ASSERT_FALSE(r.outside) << *r.outside;
  ExpectWithin(0.005, {{"Ft", r.Ft, 127352.0},
                       {"v", r.v, 2.664},
                       {"zn1", r.zn[0], 18.905},
                       {"zn2", r.zn[1], 114.543},
                       {"c'th", r.cthprime, 17.85584},
                       {"c'", r.cprime, 12.37047},
                       {"cγα", r.cgammaalpha, 17.46485},
                       {"cγβ", r.cgammabeta, 14.84512},
                       {"Kv", r.Kv, 1.003},
                       {"KHα", r.KHalpha, 1.0},
                       {"KFα", r.KFalpha, 1.0},
                       {"KFβ", r.KFbeta, 1.12803},
                       {"NL1", r.NL[0], 1.080e9},
                       {"NL2", r.NL[1], 1.783e8},
                       {"ZNT1", r.ZNT[0], 0.91},
                       {"ZNT2", r.ZNT[1], 0.962},
                       {"ZL", r.ZL[0], 1.04739},
                       {"ZV", r.ZV[0], 0.96911},
                       {"ZR", r.ZR[0], 0.96599},
                       {"ZX", r.ZX, 1},
                       {"ZW", r.ZW, 1},
                       {"ZB", r.ZB, 1},
                       {"ZD", r.ZD, 1},
                       {"Zβ", r.Zbeta, 1.01944},
                       {"Zε", r.Zeps, 0.803},
                       {"ZE", r.ZE, 189.81170},
                       {"ZH", r.ZH, 2.39533},
                       {"σH0", r.sigmaH0, 1206.58207},
                       {"σH1", r.sigmaH[0], 1301.35343},
                       {"σH2", r.sigmaH[1], 1301.35343},
                       {"σHP1", r.sigmaHG[0], 1338.48050},
                       {"σHP2", r.sigmaHG[1], 1414.52551},
                       {"SH1", r.SH[0], 1.02853},
                       {"SH2", r.SH[1], 1.08696}});
}

// The report's own gears have bores of half the mean tooth diameter.
TEST(Iso6336TechnicalReport, BoresOfHalfTheMeanDiameterGiveThePublishedKvAndSafeties) {
  Case c = TechnicalReportCase();
  for (int i = 0; i < 2; ++i) {
    const double d = c.z[i] * c.mn / std::cos(c.beta * pi / 180);
    const double da = d + 2 * c.mn * (1 + c.x[i]), df = d - 2 * c.mn * (1.4 - c.x[i]);
    c.di[i] = 0.5 * (da + df) / 2;
  }
  const Result r = Rate(c);
  ExpectWithin(0.0005,
               {{"Kv", r.Kv, 1.00308}, {"SH1", r.SH[0], 1.02853}, {"SH2", r.SH[1], 1.08697}});
}

// Bending is not published for this example: the reference calculation's values, both
// editions.
TEST(Iso6336TechnicalReport, BendingAsTheReferenceCalculationGivesItInBothEditions) {
  Case c = TechnicalReportCase();
  const Result r2019 = Rate(c);
  ExpectWithin(0.001, {{"YF1", r2019.YF[0], 1.2085},
                       {"YF2", r2019.YF[1], 1.0379},
                       {"YS1", r2019.YS[0], 1.8246},
                       {"YS2", r2019.YS[1], 2.0752},
                       {"fε", r2019.feps, 0.7766},
                       {"Yβ", r2019.Ybeta, 0.9747},
                       {"σF1", r2019.sigmaF[0], 387.3},
                       {"σF2", r2019.sigmaF[1], 378.3},
                       {"SF1", r2019.SF[0], 2.129},
                       {"SF2", r2019.SF[1], 2.275}});
  c.edition = 2006;
  const Result r2006 = Rate(c);
  ExpectWithin(0.001, {{"YF1", r2006.YF[0], 1.5562},
                       {"YF2", r2006.YF[1], 1.3364},
                       {"Yβ", r2006.Ybeta, 0.8683},
                       {"SF1", r2006.SF[0], 1.856},
                       {"SF2", r2006.SF[1], 1.983}});
  EXPECT_EQ(r2006.SH[0], r2019.SH[0]) << "pitting is the same in both editions";
}

TEST(Iso6336Nrel, EveryPublishedValueWithinOnePercentAndTheSafetiesWithinTwo) {
  const Result r = Rate(NrelCase());
  ASSERT_FALSE(r.outside) << *r.outside;
  ExpectWithin(0.01, {{"Ft", r.Ft, 240064.4},
                      {"εα", r.epsalpha, 1.463},
                      {"εβ", r.epsbeta, 1.421},
                      {"αwt", Deg(r.alphawt), 22.856},
                      {"zn1", r.zn[0], 25.037},
                      {"zn2", r.zn[1], 99.104},
                      {"c'", r.cprime, 13.832},
                      {"cγα", r.cgammaalpha, 18.632},
                      {"cγβ", r.cgammabeta, 15.837},
                      {"mred", r.mred, 0.36503},
                      {"nE1", r.nE1, 2843},
                      {"N", r.N, 0.410},
                      {"yp", r.yp, 1.2},
                      {"Kv", r.Kv, 1.092},
                      {"KHα", r.KHalpha, 1.069},
                      {"KFα", r.KFalpha, 1.069},
                      {"KFβ", r.KFbeta, 1.136},
                      {"ZH", r.ZH, 2.307},
                      {"ZE", r.ZE, 189.812},
                      {"Zε", r.Zeps, 0.827},
                      {"Zβ", r.Zbeta, 1.008},
                      {"σH0", r.sigmaH0, 570.79},
                      {"σH", r.sigmaH[0], 739.61},
                      {"ZL", r.ZL[0], 1.020},
                      {"ZV", r.ZV[0], 1.022},
                      {"ZR", r.ZR[0], 1.007},
                      {"ZNT1", r.ZNT[0], 0.850},
                      {"ZNT2", r.ZNT[1], 0.881},
                      {"σHG1", r.sigmaHG[0], 1338.30},
                      {"σHG2", r.sigmaHG[1], 1387.31},
                      {"den1", r.den[0], 369.487},
                      {"den2", r.den[1], 1415.619},
                      {"sFn1", r.sFn[0], 31.18},
                      {"sFn2", r.sFn[1], 32.75},
                      {"ρF1", r.rhoF[0], 5.95},
                      {"ρF2", r.rhoF[1], 5.39},
                      {"hFe1", r.hFe[0], 14.06},
                      {"hFe2", r.hFe[1], 16.11},
                      {"αFen1", Deg(r.alphaFen[0]), 23.89},
                      {"αFen2", Deg(r.alphaFen[1]), 22.20},
                      {"qs1", r.qs[0], 2.620},
                      {"qs2", r.qs[1], 3.036},
                      {"YF1", r.YF[0], 1.18},
                      {"YF2", r.YF[1], 1.24},
                      {"YS1", r.YS[0], 2.28},
                      {"YS2", r.YS[1], 2.35},
                      {"Yβ", r.Ybeta, 0.917},
                      {"YDT", r.YDT, 1},
                      {"YB", r.YB, 1},
                      {"σF01", r.sigmaF0[0], 117.92},
                      {"σF02", r.sigmaF0[1], 127.69},
                      {"σF1", r.sigmaF[0], 195.64},
                      {"σF2", r.sigmaF[1], 211.85},
                      {"YδrelT1", r.YdeltarelT[0], 1.001},
                      {"YδrelT2", r.YdeltarelT[1], 1.005},
                      {"YRrelT", r.YRrelT[0], 0.957},
                      {"YX", r.YX[0], 0.910},
                      {"YNT1", r.YNT[0], 0.850},
                      {"YNT2", r.YNT[1], 0.870},
                      {"σFG1", r.sigmaFG[0], 637.15},
                      {"σFG2", r.sigmaFG[1], 654.72}});
  // The report prints the running-in allowances to a tenth of a micrometre.
  EXPECT_NEAR(r.yf, 1.6, 0.05);
  ExpectWithin(0.02, {{"SH1", r.SH[0], 1.81},
                      {"SH2", r.SH[1], 1.88},
                      {"SF1", r.SF[0], 3.26},
                      {"SF2", r.SF[1], 3.09}});
}

// The report's deviations: fpt 14/17, ffα 18/22, fHβ 18/19 µm at grade 6.
TEST(Iso6336Nrel, DeviationsOfGradeSixAsTheReportGivesThem) {
  const Result r = Rate(NrelCase());
  EXPECT_EQ(r.fpt[0], 14);
  EXPECT_EQ(r.fpt[1], 17);
  EXPECT_EQ(r.ffalpha1328[0], 18);
  EXPECT_EQ(r.ffalpha1328[1], 22);
  EXPECT_EQ(r.fHbeta1328[0], 18);
  EXPECT_EQ(r.fHbeta1328[1], 19);
}

// The reference calculation's values for the same pair with the defaults (2019 edition, KHα
// from fpb), and
// KHβ by method C, which the report does not use.
TEST(Iso6336Nrel, SamePairWithTheDefaultsAndKHbetaByMethodC) {
  Case c = NrelCase();
  c.edition = 2019;
  c.largerDeviation = false;
  const Result r = Rate(c);
  ExpectWithin(0.001, {{"KHα", r.KHalpha, 1.0201},
                       {"SH1", r.SH[0], 1.8533},
                       {"SH2", r.SH[1], 1.9212},
                       {"YF1", r.YF[0], 0.9628},
                       {"YF2", r.YF[1], 1.0126},
                       {"Yβ", r.Ybeta, 0.9597},
                       {"σF1", r.sigmaF[0], 159.17},
                       {"σF2", r.sigmaF[1], 172.37},
                       {"SF1", r.SF[0], 4.003},
                       {"SF2", r.SF[1], 3.798}});
  c.KHbGiven = 0;
  ExpectWithin(0.001, {{"KHβ (C)", Rate(c).KHbeta, 1.383}});
}

// The four stages run on one record give what the rating gives: a later stage reads nothing
// the stages before it have not written.
TEST(Iso6336Stages, RunInOrderTheyGiveTheRating) {
  Case c = NrelCase();
  Result staged;
  RateToothShape(c, staged);
  const Result shape = staged;
  RateFaceWidth(c, staged);
  RateMaterials(c, staged);
  RateLoad(c, staged);
  const Result whole = Rate(c);
  EXPECT_EQ(staged.SH, whole.SH);
  EXPECT_EQ(staged.SF, whole.SF);
  // A new power reruns the load stage only.
  c.P = 2500;
  Result again = staged;
  RateLoad(c, again);
  EXPECT_EQ(again.SF, Rate(c).SF);
  // A new face width reruns the stages from the face width on.
  c.b[0] = c.b[1] = 300;
  again = shape;
  RateFaceWidth(c, again);
  RateMaterials(c, again);
  RateLoad(c, again);
  EXPECT_EQ(again.SH, Rate(c).SH);
}

// The materials and load stages in their two steps: the service life and the load at the
// power rated for one material's case serve another material's endurance limits, from
// static stress to endurance, as its own rating.
TEST(Iso6336Stages, TheServiceLifeAndLoadOfOneMaterialServeAnother) {
  Case first = TechnicalReportCase();
  first.steel = Steel::ThroughHardened;
  first.sigHlim[0] = first.sigHlim[1] = 700;
  first.KHbGiven = 0;
  first.nu40 = 100;
  first.RzH = 3;
  Case second = first;
  second.sigHlim[0] = 1000;
  second.sigHlim[1] = 900;
  second.sigFlim[0] = 350;
  second.sigFlim[1] = 300;
  for (const double H : {0.01, 20.0, 2000.0, 2e6}) {
    SCOPED_TRACE(H);
    first.H = second.H = H;
    Result r;
    RateToothShape(first, r);
    RateFaceWidth(first, r);
    RateLoadAtPower(first, r);
    const ServiceLife life = RateServiceLife(first, r);
    RateMaterialLimits(second, life, r);
    RateLoadFactors(second, r);
    RateSafetyFactors(r);
    const Result whole = Rate(second);
    EXPECT_EQ(r.sigmaHG, whole.sigmaHG);
    EXPECT_EQ(r.sigmaFG, whole.sigmaFG);
    EXPECT_EQ(r.yp, whole.yp);
    EXPECT_EQ(r.SH, whole.SH);
    EXPECT_EQ(r.SF, whole.SF);
    EXPECT_EQ(r.KHbeta, whole.KHbeta);
    EXPECT_EQ(r.Kv, whole.Kv);
    EXPECT_NE(r.sigmaHG, Rate(first).sigmaHG);
    EXPECT_NE(r.KHbeta, Rate(first).KHbeta);
  }
}

// A record kept from a pair outside the method and rated again for one inside keeps nothing
// of the first: neither its reason nor its values.
TEST(Iso6336Stages, ARecordRatedAgainForgetsWhatWasOutside) {
  const auto rateAll = [](const Case& c, Result& r) {
    RateToothShape(c, r);
    RateFaceWidth(c, r);
    RateMaterials(c, r);
    RateLoad(c, r);
  };
  Case resonant = NrelCase();
  resonant.n1 = 2800;
  resonant.P = 12000;
  Case tipInside = NrelCase();
  tipInside.kmn = -40;
  for (const Case& first : {resonant, tipInside}) {
    Result kept;
    rateAll(first, kept);
    ASSERT_TRUE(kept.outside);
    rateAll(NrelCase(), kept);
    EXPECT_FALSE(kept.outside) << *kept.outside;
    EXPECT_TRUE(kept.defined);
    EXPECT_EQ(kept.SF, Rate(NrelCase()).SF);
  }
}

TEST(Iso6336Factors, ContactRatioFactorSpurAndHelical) {
  // εα 1.6: spur √((4 − 1.6)/3); partial overlap εβ 0.5: √(0.8·0.5 + 0.5/1.6); full overlap
  // √(1/1.6). A spur pair ignores whatever overlap it is given.
  EXPECT_NEAR(ContactRatioFactor(1.6, 0, 0), 0.894427191, 1e-9);
  EXPECT_NEAR(ContactRatioFactor(1.6, 0.5, 0), 0.894427191, 1e-9);
  EXPECT_NEAR(ContactRatioFactor(1.6, 0.5, 15), 0.844097151, 1e-9);
  EXPECT_NEAR(ContactRatioFactor(1.6, 1, 15), 0.790569415, 1e-9);
}

TEST(Iso6336Factors, HelixAngleFactorOfBendingByEdition) {
  struct {
    double epsbeta, beta;
    int edition;
    double Ybeta;
  } const cases[] = {
      {0, 0, 2019, 1},
      {0, 0, 2006, 1},
      // 1 − 0.5·15/120 = 0.9375, over cos³15° = 0.9012211 in 2019.
      {0.5, 15, 2019, 1.040256},
      {0.5, 15, 2006, 0.9375},
      // Overlap counted up to 1, helix up to 30°: 0.75 / cos³30° = 0.75 / 0.6495191.
      {2, 40, 2019, 1.154701},
      {2, 40, 2006, 0.75},
      // Full overlap at 30°: 1 − 30/120 meets 2006's floor of 0.75.
      {1, 30, 2006, 0.75},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(HelixAngleFactorY(c.epsbeta, c.beta, c.edition), c.Ybeta, 1e-6)
        << "εβ " << c.epsbeta << ", β " << c.beta << ", " << c.edition;
}

TEST(Iso6336Factors, LifeCurvesAtTheirKneesAndLogLogBetween) {
  struct {
    const char* curve;
    double actual, expected;
  } const cases[] = {
      {"ZNT case-hardened, static", PittingLifeFactor(Steel::CaseHardened, true, 1e5), 1.6},
      {"ZNT case-hardened, knee", PittingLifeFactor(Steel::CaseHardened, true, 5e7), 1.0},
      // Halfway in log NL: the geometric mean of 1.6 and 1.
      {"ZNT case-hardened, middle",
       PittingLifeFactor(Steel::CaseHardened, true, std::sqrt(1e5 * 5e7)), std::sqrt(1.6)},
      {"ZNT case-hardened, beyond", PittingLifeFactor(Steel::CaseHardened, true, 1e11), 0.85},
      {"ZNT through-hardened, limited pitting, 1e7",
       PittingLifeFactor(Steel::ThroughHardened, true, 1e7), 1.3},
      {"ZNT through-hardened, limited pitting, 1e9",
       PittingLifeFactor(Steel::ThroughHardened, true, 1e9), 1.0},
      {"ZNT through-hardened, no pitting, 5e7",
       PittingLifeFactor(Steel::ThroughHardened, false, 5e7), 1.0},
      {"ZNT nitrided, static", PittingLifeFactor(Steel::Nitrided, true, 1e5), 1.3},
      {"ZNT nitrided, knee", PittingLifeFactor(Steel::Nitrided, true, 2e6), 1.0},
      {"YNT through-hardened, static", BendingLifeFactor(Steel::ThroughHardened, 1e4), 2.5},
      {"YNT through-hardened, knee", BendingLifeFactor(Steel::ThroughHardened, 3e6), 1.0},
      {"YNT case-hardened, static", BendingLifeFactor(Steel::CaseHardened, 1e3), 2.5},
      {"YNT case-hardened, 1e4 (log-log)", BendingLifeFactor(Steel::CaseHardened, 1e4),
       2.5 * std::pow(0.4, std::log(10.0) / std::log(3000.0))},
      {"YNT nitrided, static", BendingLifeFactor(Steel::Nitrided, 1e3), 1.6},
      {"YNT nitrided, knee", BendingLifeFactor(Steel::Nitrided, 3e6), 1.0},
      {"YNT nitrided, end", BendingLifeFactor(Steel::Nitrided, 1e10), 0.85},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-12) << c.curve;
}

TEST(Iso6336Factors, LimitedLifeGoesFromTheStaticToTheEnduranceValue) {
  const LifeKnees knees = PittingKnees(Steel::CaseHardened, true);
  EXPECT_EQ(knees.Nst, 1e5);
  EXPECT_EQ(knees.Nref, 5e7);
  EXPECT_EQ(AtLife(1, 0.9, knees, 1e4), 1);
  EXPECT_EQ(AtLife(1, 0.9, knees, 1e8), 0.9);
  EXPECT_NEAR(AtLife(1, 0.9, knees, std::sqrt(1e5 * 5e7)), std::sqrt(0.9), 1e-12);
  EXPECT_EQ(BendingKnees(Steel::ThroughHardened).Nst, 1e4);
  EXPECT_EQ(BendingKnees(Steel::Nitrided).Nref, 3e6);
}

// Between the knees every factor follows f0 (f1 / f0)^x, x = ln(NL / Nst) / ln(Nref / Nst),
// to the last bit, its two values equal, zero, infinite or not numbers included, and with
// the life point found once for several factors.
TEST(Iso6336Factors, LimitedLifeIsTheLogLogLawToTheBit) {
  const LifeKnees knees = PittingKnees(Steel::ThroughHardened, true);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const double values[][2] = {{1, 0.85}, {1, 1},     {0.9, 0.9}, {1.3, 1.3}, {0, 0},
                              {0, 1},    {inf, inf}, {1, inf},   {nan, nan}, {1, nan}};
  for (const double NL : {7e5, 3e7, 9.9e8, nan}) {
    const LifePoint at = LifePointOf(knees, NL);
    for (const auto& v : values) {
      const double x = std::log(NL / knees.Nst) / std::log(knees.Nref / knees.Nst);
      const double expected = v[0] * std::pow(v[1] / v[0], x);
      SCOPED_TRACE(testing::Message() << NL << ": " << v[0] << ", " << v[1]);
      for (const double found : {AtLife(v[0], v[1], knees, NL), AtLife(v[0], v[1], at)}) {
        if (std::isnan(expected))
          EXPECT_TRUE(std::isnan(found)) << found;
        else
          EXPECT_EQ(found, expected);
      }
    }
  }
}

TEST(Iso6336Factors, DeepToothFactorOnlyForFineGradesAndDeepTeeth) {
  EXPECT_EQ(DeepToothFactor(2.0, 4, 2019), 1);
  EXPECT_NEAR(DeepToothFactor(2.3, 4, 2019), 2.366 - 0.666 * 2.3, 1e-12);
  EXPECT_EQ(DeepToothFactor(2.3, 5, 2019), 1) << "grades coarser than 4 take 1";
  EXPECT_EQ(DeepToothFactor(2.6, 4, 2019), 0.7);
  EXPECT_EQ(DeepToothFactor(2.6, 4, 2006), 0.9);
  EXPECT_EQ(DeepToothFactor(2.6, 8, 2006), 1);
}

TEST(Iso6336Factors, ResonanceRangesOfKv) {
  EXPECT_EQ(RangeOf(0.85, 0.85), KvRange::Subcritical);
  EXPECT_EQ(RangeOf(0.851, 0.85), KvRange::MainResonance);
  EXPECT_EQ(RangeOf(1.15, 0.85), KvRange::MainResonance);
  EXPECT_EQ(RangeOf(1.16, 0.85), KvRange::Intermediate);
  EXPECT_EQ(RangeOf(1.5, 0.85), KvRange::Supercritical);
  // 25 N/mm: 0.5 + 0.35·√0.25.
  EXPECT_NEAR(ResonanceLowerBound(25), 0.675, 1e-12);
  EXPECT_EQ(ResonanceLowerBound(150), 0.85);
  // Bp = Bf = Bk = 1 and εγ 1.5: Cv1..Cv7 = 0.32, 0.34, 0.23, 0.90, 0.47, 0.47, 0.75.
  const DynamicInputs ones{1, 1, 1, 1.5};
  EXPECT_NEAR(DynamicFactor(ones, 0.5, 0.85), 1 + 0.5 * (0.32 + 0.34 + 0.23), 1e-12);
  EXPECT_NEAR(DynamicFactor(ones, 1.0, 0.85), 1 + 0.32 + 0.34 + 0.90, 1e-12);
  EXPECT_NEAR(DynamicFactor(ones, 2.0, 0.85), 0.47 + 0.47 + 0.75, 1e-12);
  // Halfway between 1.15 and 1.5: the mean of the main resonance and supercritical values.
  EXPECT_NEAR(DynamicFactor(ones, 1.325, 0.85), (2.56 + 1.69) / 2, 1e-12);
}

TEST(Iso6336Factors, DeviationsRoundedAsTheStandardsTablesAre) {
  EXPECT_EQ(RoundedDeviation(14.4), 14);
  EXPECT_EQ(RoundedDeviation(7.3), 7.5);
  EXPECT_EQ(RoundedDeviation(4.26), 4.3);
  // d = 20 lies in the range 5 to 20; 21 in 20 to 50.
  EXPECT_DOUBLE_EQ(DiameterRangeMean(20), 10);
  EXPECT_DOUBLE_EQ(DiameterRangeMean(21), std::sqrt(1000.0));
  EXPECT_DOUBLE_EQ(DiameterRangeMean(2), 10);
  EXPECT_DOUBLE_EQ(ModuleRangeMean(200), std::sqrt(40.0 * 70));
}

// A pinion in the main resonance range keeps its numbers but gets no verdict.
TEST(Iso6336Domain, MainResonanceKeepsTheNumbersAndWithholdsTheVerdict) {
  Case c = NrelCase();
  c.n1 = 2800;  // about the pair's resonance speed of 2843 min⁻¹
  c.P = 12000;  // a line load above 100 N/mm, where the range starts at 0.85
  const Result r = Rate(c);
  EXPECT_EQ(r.range, KvRange::MainResonance);
  ASSERT_TRUE(r.outside);
  EXPECT_NE(r.outside->find("résonance principale"), std::string::npos) << *r.outside;
  EXPECT_TRUE(r.defined);
  EXPECT_TRUE(std::isfinite(r.SH[0]) && std::isfinite(r.SF[1]));
  EXPECT_FALSE(PittingSafe(r, 1));
  EXPECT_FALSE(BendingSafe(r, 1));
}

TEST(Iso6336Domain, GeometryOutsideTheMethodIsNamedAndHasNoNumbers) {
  Case tipInside = NrelCase();
  tipInside.kmn = -40;  // the pinion's tip, 302.6 mm, falls inside its base circle of 320 mm
  Case noFillet = NrelCase();
  noFillet.z[0] = 17;
  noFillet.x[0] = 2;  // the pinion's fillet has no 30° tangent point
  const struct {
    const char* name;
    Case c;
    const char* reason;
  } cases[] = {{"tip inside the base circle", tipInside, "cercle de tête du pignon"},
               {"no fillet solution", noFillet, "pied du pignon sans section critique"}};
  for (const auto& k : cases) {
    const Result r = Rate(k.c);
    ASSERT_TRUE(r.outside) << k.name;
    EXPECT_NE(r.outside->find(k.reason), std::string::npos) << k.name << ": " << *r.outside;
    EXPECT_FALSE(r.defined) << k.name;
    EXPECT_FALSE(PittingSafe(r, 1)) << k.name;
  }
  EXPECT_FALSE(RootOf({17, 1.5, 2, 20 * pi / 180, 1.25, 0.38, 5, 1.5}));
}

TEST(Iso6336Factors, SafetyVerdictsCountEqualityAsEnough) {
  Result r;
  r.SH = {1.2, 1.3};
  r.SF = {1.5, 1.4};
  EXPECT_TRUE(PittingSafe(r, 1.2));
  EXPECT_FALSE(PittingSafe(r, 1.21));
  EXPECT_TRUE(BendingSafe(r, 1.4));
  EXPECT_FALSE(BendingSafe(r, 1.41));
}

// Kv's least value for a total contact ratio is Cv7: 0.75 up to 1.5, 0.875 at 2, 1 from 2.5,
// and no floor (0) once Cv4 may be negative.
TEST(Iso6336Floor, LeastDynamicFactorIsCv7) {
  EXPECT_EQ(LeastDynamicFactor(1.2), 0.75);
  EXPECT_EQ(LeastDynamicFactor(1.5), 0.75);
  EXPECT_NEAR(LeastDynamicFactor(2), 0.875, 1e-15);
  EXPECT_NEAR(LeastDynamicFactor(1.75), 0.125 * std::sin(-pi / 4) + 0.875, 1e-15);
  EXPECT_EQ(LeastDynamicFactor(3), 1);
  EXPECT_EQ(LeastDynamicFactor(12), 0);
  EXPECT_EQ(LeastDynamicFactor(std::nan("")), 0);
}

// The floor under the contact stresses lies under every rating of the pair at any power and
// speed (subcritical, main resonance, supercritical), KHbeta computed or given, for
// case-hardened and through-hardened steels; it is 0 where KHbeta may fall below 1.
TEST(Iso6336Floor, ContactStressFloorUnderEveryRating) {
  struct Variant {
    const char* name;
    Case c;
  };
  Case computed = NrelCase();
  computed.KHbGiven = 0;
  Case through = TechnicalReportCase();
  through.steel = Steel::ThroughHardened;
  through.sigHlim[0] = through.sigHlim[1] = 700;
  through.KHbGiven = 0;
  Case soft = through;
  soft.sigHlim[1] = 300;
  const Variant variants[] = {{"NREL, KHbeta given", NrelCase()},
                              {"NREL, KHbeta by method C", computed},
                              {"report, KHbeta given", TechnicalReportCase()},
                              {"report, through-hardened", through}};
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    for (const double n1 : {50.0, 360.0, 1165.9, 2800.0, 6000.0}) {
      Case c = v.c;
      c.n1 = n1;
      Result r;
      RateToothShape(c, r);
      RateFaceWidth(c, r);
      RateMaterials(c, r);
      const PerGear floor = ContactStressFloor(c, r);
      ASSERT_GT(floor[0], 0);
      ASSERT_GT(floor[1], 0);
      bool close = false;  // some rating within 30 % of the floor: it is not far below
      for (double P = 1e-3 * v.c.P; P <= 1e3 * v.c.P; P *= 1.7) {
        c.P = P;
        const Result rated = Rate(c);
        for (int i = 0; i < 2; ++i) {
          EXPECT_GE(rated.sigmaH[i], floor[i] * std::sqrt(P)) << "n1 " << n1 << ", P " << P;
          close = close || rated.sigmaH[i] < 1.3 * floor[i] * std::sqrt(P);
        }
      }
      EXPECT_TRUE(close) << "n1 " << n1;
    }
  }
  Result r;
  RateToothShape(soft, r);
  RateFaceWidth(soft, r);
  RateMaterials(soft, r);
  EXPECT_EQ(ContactStressFloor(soft, r), (PerGear{0, 0}));
}

}  // namespace
}  // namespace gear::iso6336
