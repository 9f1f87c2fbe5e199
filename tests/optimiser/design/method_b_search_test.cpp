// The ranked search and the front rated by ISO 6336 method B: the same counts, list and front
// as rating every design of a reduced space on its own with the whole method (its stages not
// shared between designs), ties included; a front point's capacity against a plain bisection
// on the power, with its safety factors there at the minimums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gear/calc/geometry_checks.h"
#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_rating.h"
#include "gear/calc/rating_methods.h"
#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/method_b_stages.h"
#include "support/case_name.h"
#include "support/design_limits_reference.h"
#include "support/search_conditions.h"

namespace optimiser {
namespace {

using gear::iso6336::Result;

// One design rated on its own: the gear run's evaluation for the geometry and its limits, and
// method B on the case of the design, its endurance limits as the material gives them.
struct PlainDesign {
  gear::GearData g;  // evaluated
  double sigHlim1 = 0, sigHlim2 = 0;
  std::optional<Limit> geometric;  // the first limit of the geometry it fails

  Result rateAt(double P, const gear::iso6336::Input& input) const {
    gear::GearData at = g;
    at.Ptrans = P;
    return gear::RateMethodB(at, sigHlim1, sigHlim2, input);
  }
  // The method applies to the design's tooth shape and face width, whatever the load.
  bool appliesBeforeLoad(const gear::iso6336::Input& input) const {
    gear::GearData given = g;
    given.sigHlim1 = sigHlim1;
    given.sigHlim2 = sigHlim2;
    const gear::iso6336::Case c = gear::iso6336::CaseOf(given, input);
    Result r;
    gear::iso6336::RateToothShape(c, r);
    gear::iso6336::RateFaceWidth(c, r);
    return !r.toothShapeOutside && !r.faceWidthOutside;
  }
  CarriedPowers powers(const SearchInput& in) const {
    const auto rate = [&](double P) { return rateAt(P, in.iso6336); };
    const SafetyMinimums m = safetyMinimums(in.start.Csecu);
    return carriedPowers(rate, in.start.Ptrans, powerChecks(rate(in.start.Ptrans), m), m);
  }
};

PlainDesign Plain(const SearchInput& in, const DesignGenes& d) {
  const std::string bits = chromosomeText(d, in.start.designMode);
  PlainDesign p;
  gear::GearData given = in.start;
  decodeDesign(given, bits, Tables());
  applyMaterial(given, Tables(), gear::Materials());
  p.sigHlim1 = given.sigHlim1;
  p.sigHlim2 = given.sigHlim2;
  p.g = in.start;
  evaluateDesign(p.g, bits, in.objective);
  p.geometric = FirstGeometricLimit(p.g);
  return p;
}

bool Reaches(const gear::iso6336::PerGear& safety, double minimum) {
  return safety[0] >= minimum && safety[1] >= minimum;
}

// Every design checked against the geometry's limits, then rated at Ptrans: short of
// sqrt(Csecu) in pitting, of Csecu in bending, outside the method or with an undefined
// geometry or score; the score with Csecu times the carried powers for PadmH and PadmF.
SearchResult PlainRanking(const SearchInput& in) {
  const int mode = in.start.designMode;
  const double P = in.start.Ptrans, Csecu = in.start.Csecu;
  SearchResult r;
  ForEachDesign(in, [&](const DesignGenes& d) {
    ++r.examined;
    const PlainDesign p = Plain(in, d);
    if (p.geometric) {
      ++r.excluded[static_cast<int>(*p.geometric)];
      return;
    }
    const Result atP = p.rateAt(P, in.iso6336);
    const CarriedPowers powers = p.powers(in);
    if (const std::optional<double> capacity = powers.capacity())
      r.bestPower = std::max(r.bestPower, *capacity);
    std::optional<Limit> limit;
    if (!Reaches(atP.SH, std::sqrt(Csecu)))
      limit = Limit::Pitting;
    else if (!Reaches(atP.SF, Csecu))
      limit = Limit::Bending;
    else if (gear::UndefinedGeometry(p.g) || atP.outside)
      limit = Limit::Undefined;
    gear::GearData scored = p.g;
    if (!limit) {
      scored.PadmH = Csecu * powers.pitting.value();
      scored.PadmF = Csecu * powers.bending.value();
      if (!rawScore(scored, in.objective)) limit = Limit::Undefined;
    }
    if (limit) {
      ++r.excluded[static_cast<int>(*limit)];
      return;
    }
    ++r.admissible;
    RankedDesign ranked;
    ranked.score = scoreDesign(scored, in.objective);
    ranked.chromosome = chromosomeValue(d, mode);
    ranked.Z1 = scored.Z1;
    ranked.mno = scored.mno;
    ranked.b = scored.b;
    ranked.dw1 = scored.dw1;
    ranked.PadmH = scored.PadmH;
    ranked.PadmF = scored.PadmF;
    r.best.insert(std::upper_bound(r.best.begin(), r.best.end(), ranked, ranksBefore), ranked);
    if (r.best.size() > kRankedCount) r.best.pop_back();
  });
  return r;
}

struct PlainFront {
  std::uint64_t feasible = 0;
  LimitCounts excluded{};
  std::vector<FrontDesign> carrying;  // the feasible designs that carry a power
  std::vector<FrontDesign> front;
};

// Every design within the geometry's limits, where the method applies, with the power it
// carries; the front by a sweep in volume order, as the simplified front's test makes it.
PlainFront PlainFrontOf(const SearchInput& in) {
  const int mode = in.start.designMode;
  PlainFront r;
  ForEachDesign(in, [&](const DesignGenes& d) {
    const PlainDesign p = Plain(in, d);
    if (p.geometric) {
      ++r.excluded[static_cast<int>(*p.geometric)];
      return;
    }
    if (gear::UndefinedGeometry(p.g) || !p.appliesBeforeLoad(in.iso6336)) {
      ++r.excluded[static_cast<int>(Limit::Undefined)];
      return;
    }
    ++r.feasible;
    const CarriedPowers powers = p.powers(in);
    if (!powers.capacity()) return;
    FrontDesign f;
    f.capacity = *powers.capacity();
    f.volume = p.g.mno * p.g.Z1 * p.g.mno * p.g.Z1 * p.g.b;
    f.chromosome = chromosomeValue(d, mode);
    f.genes = d;
    f.b = p.g.b;
    f.dw1 = p.g.dw1;
    f.PadmH = in.start.Csecu * *powers.pitting;
    f.PadmF = in.start.Csecu * *powers.bending;
    r.carrying.push_back(f);
  });
  std::vector<FrontDesign> sorted = r.carrying;
  std::sort(sorted.begin(), sorted.end(), [](const FrontDesign& a, const FrontDesign& b) {
    if (a.volume != b.volume) return a.volume < b.volume;
    if (a.capacity != b.capacity) return a.capacity > b.capacity;
    return a.chromosome < b.chromosome;
  });
  double carried = -1;
  for (const FrontDesign& f : sorted) {
    if (f.capacity > carried) r.front.push_back(f);
    carried = std::max(carried, f.capacity);
  }
  return r;
}

struct Case {
  const char* name;
  int designMode;
  ObjectiveSettings objective;
  SearchSpace space;
  double beta, Rtm, Ptrans;
  bool twinRows;   // the first material row of the space a copy of the last: ties in both
  double N1;       // min^-1: the fastest bring some designs into the main resonance of Kv
  double di1;      // the pinion's bore, mm: the largest leave the smallest pinions outside
  char typeacier;  // '1' through-hardened: each endurance limit loads the teeth its own way;
                   // '2' case-hardened: every material shares the stresses of a power
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

SearchInput MethodBInput(const Case& c) {
  SearchInput in = SearchInputFor(c.designMode, c.space, c.objective);
  in.rating = gear::RatingMethod::Iso6336B;
  in.start.beta = c.beta;
  in.start.Rtm = c.Rtm;
  in.start.Ptrans = c.Ptrans;
  in.start.N1 = c.N1;
  in.start.typeacier = c.typeacier;
  in.iso6336.di1 = c.di1;
  if (c.twinRows)
    in.tables.materials[c.space.material.first] = in.tables.materials[c.space.material.last];
  return in;
}

// clang-format off
const Case kCases[] = {
    // name                        mode  objective              K        Z1        x1        x2         module   material  beta Rtm Ptrans twins  N1     di1 steel
    {"mode 1, weights",            1, {'o', 100, 100, 100}, {{11, 12}, {3, 6},  {11, 13}, {63, 65},  {4, 5}, {3, 5}},  0,  0, 2,     false, 1500,  40, '1'},
    {"mode 1, penalty, helical",   1, {'p'},                {{4, 9},   {14, 17}, {0, 3},  {63, 65},  {3, 5}, {2, 4}},  15, 2, 5,     true,  1500,  0,  '1'},
    {"mode 1, case-hardened",      1, {'o', 100, 100, 100}, {{6, 9},   {3, 6},  {11, 13}, {63, 65},  {4, 5}, {2, 5}},  0,  0, 5,     true,  1500,  0,  '2'},
    {"mode 2, weights, helical",   2, {'O', 1000, 50, 7},   {{6, 9},   {41, 44}, {2, 5},  {0, 0},    {1, 2}, {3, 5}},  20, 0, 10,    false, 1500,  0,  '1'},
    {"mode 3, penalty",            3, {'P'},                {{4, 9},   {10, 15}, {21, 23}, {63, 67}, {5, 6}, {0, 0}},  0,  0, 20,    false, 15000, 0,  '1'},
    {"mode 3, weights, helical",   3, {'o', 10, 1000, 1},   {{4, 11},  {6, 11}, {1, 3},   {72, 77},  {6, 7}, {0, 0}},  10, 5, 15,    false, 1500,  0,  '1'},
};
// clang-format on

class MethodBSearchEqualsEnumeration : public ::testing::TestWithParam<Case> {};

TEST_P(MethodBSearchEqualsEnumeration, SameCountsAndRanking) {
  const SearchInput in = MethodBInput(GetParam());
  const SearchResult expected = PlainRanking(in);
  const SearchResult found = searchDesigns(in, 2);

  EXPECT_FALSE(found.stopped);
  EXPECT_EQ(found.examined, designCount(in.space));
  EXPECT_EQ(found.examined, expected.examined);
  EXPECT_EQ(found.admissible, expected.admissible);
  EXPECT_EQ(found.excluded, expected.excluded);
  EXPECT_EQ(found.bestPower, expected.bestPower);
  EXPECT_GT(expected.admissible, static_cast<std::uint64_t>(kRankedCount))
      << ::testing::PrintToString(expected.excluded);
  EXPECT_GT(expected.excluded[static_cast<int>(Limit::Pitting)], 0u);
  ASSERT_EQ(found.best.size(), expected.best.size());
  for (std::size_t i = 0; i < found.best.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(found.best[i].chromosome, expected.best[i].chromosome);
    EXPECT_EQ(found.best[i].score, expected.best[i].score);
    EXPECT_EQ(found.best[i].b, expected.best[i].b);
    EXPECT_EQ(found.best[i].PadmH, expected.best[i].PadmH);
    EXPECT_EQ(found.best[i].PadmF, expected.best[i].PadmF);
    EXPECT_GE(found.best[i].PadmH, in.start.Csecu * in.start.Ptrans);
    EXPECT_GE(found.best[i].PadmF, in.start.Csecu * in.start.Ptrans);
  }
}

class MethodBFrontEqualsEnumeration : public ::testing::TestWithParam<Case> {};

TEST_P(MethodBFrontEqualsEnumeration, SameFrontAndCounts) {
  const SearchInput in = MethodBInput(GetParam());
  const PlainFront expected = PlainFrontOf(in);
  const FrontResult found = searchFront(in, 2);

  EXPECT_FALSE(found.stopped);
  EXPECT_EQ(found.examined, designCount(in.space));
  EXPECT_EQ(found.feasible, expected.feasible);
  EXPECT_EQ(found.excluded, expected.excluded);
  EXPECT_GE(expected.front.size(), 3u);
  std::vector<std::uint32_t> foundChromosomes, expectedChromosomes;
  for (const FrontDesign& f : found.points) foundChromosomes.push_back(f.chromosome);
  for (const FrontDesign& f : expected.front) expectedChromosomes.push_back(f.chromosome);
  ASSERT_EQ(foundChromosomes, expectedChromosomes);
  for (std::size_t i = 0; i < found.points.size(); ++i) {
    SCOPED_TRACE(i);
    const FrontDesign& f = found.points[i];
    const FrontDesign& e = expected.front[i];
    EXPECT_EQ(f.capacity, e.capacity);
    EXPECT_EQ(f.volume, e.volume);
    EXPECT_EQ(f.b, e.b);
    EXPECT_EQ(f.dw1, e.dw1);
    EXPECT_EQ(f.PadmH, e.PadmH);
    EXPECT_EQ(f.PadmF, e.PadmF);
    EXPECT_DOUBLE_EQ(f.capacity, std::min(f.PadmH, f.PadmF) / in.start.Csecu);
  }
}

INSTANTIATE_TEST_SUITE_P(ReducedSpaces, MethodBSearchEqualsEnumeration, ::testing::ValuesIn(kCases),
                         testing_support::CaseName<::testing::TestParamInfo<Case>>);
INSTANTIATE_TEST_SUITE_P(ReducedSpaces, MethodBFrontEqualsEnumeration, ::testing::ValuesIn(kCases),
                         testing_support::CaseName<::testing::TestParamInfo<Case>>);

// A power no design carries: every design within the geometry fails on pitting, and the best
// power the geometry allows is the capacity of the front's last point, the largest of all.
TEST(MethodBSearch, NothingAdmissibleKeepsTheBestPowerOfTheGeometry) {
  SearchInput in = MethodBInput(kCases[5]);
  const FrontResult front = searchFront(in, 2);
  ASSERT_FALSE(front.points.empty());
  in.start.Ptrans = 2 * front.points.back().capacity;
  const SearchResult expected = PlainRanking(in);
  const SearchResult found = searchDesigns(in, 2);
  EXPECT_EQ(expected.admissible, 0u);
  EXPECT_EQ(expected.excluded[static_cast<int>(Limit::Pitting)], front.feasible);
  EXPECT_EQ(found.excluded, expected.excluded);
  EXPECT_EQ(found.bestPower, expected.bestPower);
  EXPECT_NEAR(found.bestPower, front.points.back().capacity,
              kCarriedPowerTolerance * found.bestPower);
}

// Each point of a front: its capacity is where a plain bisection on the power, through the
// whole method with nothing of the search, finds the design stop carrying it; there the
// safety factor that governs is at its minimum and the other one above its own.
TEST(MethodBFront, CapacityIsWhereTheSafetyFactorsReachTheMinimums) {
  const Case& c = kCases[3];
  const SearchInput in = MethodBInput(c);
  const FrontResult found = searchFront(in, 2);
  ASSERT_GE(found.points.size(), 3u);
  const double SHmin = std::sqrt(in.start.Csecu), SFmin = in.start.Csecu;
  Tables() = in.tables;
  gear::Materials() = in.materials;
  for (const FrontDesign& f : found.points) {
    SCOPED_TRACE(f.chromosome);
    const PlainDesign p = Plain(in, f.genes);
    const auto carries = [&](double P) {
      const Result r = p.rateAt(P, in.iso6336);
      return !r.outside && Reaches(r.SH, SHmin) && Reaches(r.SF, SFmin);
    };
    double lo = f.capacity / 10, hi = f.capacity * 10;
    ASSERT_TRUE(carries(lo));
    ASSERT_FALSE(carries(hi));
    for (int i = 0; i < 200 && hi - lo > 1e-12 * lo; ++i)
      (carries((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
    EXPECT_NEAR(f.capacity, lo, 1e-6 * lo);

    const Result r = p.rateAt(f.capacity, in.iso6336);
    const double SH = std::min(r.SH[0], r.SH[1]), SF = std::min(r.SF[0], r.SF[1]);
    EXPECT_GE(SH, SHmin);
    EXPECT_GE(SF, SFmin);
    if (f.PadmH <= f.PadmF)
      EXPECT_NEAR(SH, SHmin, 1e-6 * SHmin);
    else
      EXPECT_NEAR(SF, SFmin, 1e-6 * SFmin);
  }
}

}  // namespace
}  // namespace optimiser
