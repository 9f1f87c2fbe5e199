// The exact design search: the same designs, limits and ranking as rating every
// chromosome on its own, a small space whose answer is worked out by hand, the empty
// result and a search stopped midway.
#include "optimiser/design/design_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gear/calc/geometry_checks.h"
#include "optimiser/design/design_evaluation.h"
#include "support/case_name.h"
#include "support/design_limits_reference.h"
#include "support/search_conditions.h"
#include "support/toothing_reference.h"

namespace optimiser {
namespace {

// Every chromosome of the space rated on its own with the gear run's evaluation, and
// checked against the limits in their order by the reference's own gear formulas.
SearchResult PlainEnumeration(const SearchInput& in, bool clearance = true) {
  const int mode = in.start.designMode;
  SearchResult r;
  ForEachDesign(in, [&](const DesignGenes& d) {
    ++r.examined;
    gear::GearData g = in.start;
    const double score = evaluateDesign(g, chromosomeText(d, mode), in.objective);
    const std::optional<Limit> limit = FirstFailedLimit(g, in.objective, clearance);
    const bool withinGeometry = !limit || *limit == Limit::Pitting || *limit == Limit::Bending ||
                                *limit == Limit::Undefined;
    if (withinGeometry && std::isfinite(g.PadmH) && std::isfinite(g.PadmF))
      r.bestPower = std::max(r.bestPower, std::min(g.PadmH, g.PadmF) / g.Csecu);
    if (limit) {
      ++r.excluded[static_cast<int>(*limit)];
      return;
    }
    ++r.admissible;
    RankedDesign ranked;
    ranked.score = score;
    ranked.chromosome = chromosomeValue(d, mode);
    ranked.Z1 = g.Z1;
    ranked.x1 = g.x1;
    ranked.x2 = g.x2;
    ranked.mno = g.mno;
    ranked.b = g.b;
    ranked.dw1 = g.dw1;
    ranked.PadmH = g.PadmH;
    ranked.PadmF = g.PadmF;
    r.best.insert(std::upper_bound(r.best.begin(), r.best.end(), ranked, ranksBefore), ranked);
    if (r.best.size() > kRankedCount) r.best.pop_back();
  });
  return r;
}

struct Case {
  const char* name;
  int designMode;
  ObjectiveSettings objective;
  SearchSpace space;
  double beta, Rtm, Ptrans;
};

// Spaces around designs that pass the limits, helical and spur, both scores, with more than
// twenty admissible designs and several limits at work in each.
// clang-format off
const Case kCases[] = {
    // name                        mode  objective             K        Z1        x1        x2         module   material  beta Rtm Ptrans
    {"mode 1, weights",            1, {'o', 100, 100, 100}, {{8, 15}, {2, 9},   {10, 19}, {62, 66},  {4, 5}, {0, 7}},  0,  0, 2},
    {"mode 1, penalty, helical",   1, {'p'},                {{0, 15}, {15, 17}, {0, 4},   {60, 68},  {2, 6}, {2, 4}},  15, 2, 5},
    {"mode 2, weights, helical",   2, {'O', 1000, 50, 7},   {{0, 15}, {4, 11},  {0, 15},  {0, 0},    {2, 9}, {3, 6}},  20, 0, 10},
    {"mode 3, penalty",            3, {'P'},                {{0, 15}, {10, 25}, {20, 27}, {60, 70},  {4, 7}, {0, 0}},  0,  0, 20},
    {"mode 3, weights, helical",   3, {'o', 10, 1000, 1},   {{0, 15}, {5, 12},  {0, 5},   {60, 90},  {5, 8}, {0, 0}},  10, 5, 1},
};
// clang-format on

class SearchEqualsEnumeration : public ::testing::TestWithParam<Case> {};

TEST_P(SearchEqualsEnumeration, SameCountsAndRanking) {
  const Case& c = GetParam();
  SearchInput in = SearchInputFor(c.designMode, c.space, c.objective);
  in.start.beta = c.beta;
  in.start.Rtm = c.Rtm;
  in.start.Ptrans = c.Ptrans;
  const SearchResult expected = PlainEnumeration(in);
  const SearchResult found = searchDesigns(in, 2);

  EXPECT_FALSE(found.stopped);
  EXPECT_EQ(found.examined, designCount(c.space));
  EXPECT_EQ(found.examined, expected.examined);
  EXPECT_EQ(found.admissible, expected.admissible);
  EXPECT_EQ(found.excluded, expected.excluded);
  EXPECT_EQ(found.bestPower, expected.bestPower);
  EXPECT_GT(expected.admissible, static_cast<std::uint64_t>(kRankedCount))
      << ::testing::PrintToString(expected.excluded);
  EXPECT_GE(std::count_if(expected.excluded.begin(), expected.excluded.end(),
                          [](std::uint64_t n) { return n > 0; }),
            3)
      << ::testing::PrintToString(expected.excluded);
  ASSERT_EQ(found.best.size(), expected.best.size());
  for (std::size_t i = 0; i < found.best.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(found.best[i].chromosome, expected.best[i].chromosome);
    EXPECT_EQ(found.best[i].score, expected.best[i].score);
    EXPECT_EQ(found.best[i].b, expected.best[i].b);
    EXPECT_EQ(found.best[i].dw1, expected.best[i].dw1);
    EXPECT_EQ(found.best[i].PadmH, expected.best[i].PadmH);
    EXPECT_EQ(found.best[i].PadmF, expected.best[i].PadmF);
  }
}

// One design per toothing: the best of each toothing as the plain enumeration finds them,
// with the counts of the whole space; the full list of the same space repeats a toothing, so
// that the case tells the two lists apart.
TEST_P(SearchEqualsEnumeration, OneDesignPerToothing) {
  const Case& c = GetParam();
  SearchInput in = SearchInputFor(c.designMode, c.space, c.objective);
  in.start.beta = c.beta;
  in.start.Rtm = c.Rtm;
  in.start.Ptrans = c.Ptrans;
  std::uint64_t admissible = 0;
  const std::vector<reference::ToothingBest> expected =
      reference::BestOfEachToothing(in, kRankedCount, admissible);
  const SearchResult every = searchDesigns(in, 2);
  in.onePerToothing = true;
  const SearchResult found = searchDesigns(in, 2);

  EXPECT_EQ(found.admissible, admissible);
  EXPECT_EQ(found.admissible, every.admissible);
  EXPECT_EQ(found.excluded, every.excluded);
  EXPECT_EQ(found.bestPower, every.bestPower);
  const auto repeats = [](const std::vector<RankedDesign>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (list[i].Z1 == list[j].Z1 && list[i].mno == list[j].mno && list[i].K == list[j].K &&
            list[i].genes.material == list[j].genes.material)
          return true;
    return false;
  };
  EXPECT_TRUE(repeats(every.best));
  EXPECT_FALSE(repeats(found.best));
  ASSERT_EQ(found.best.size(), expected.size());
  for (std::size_t i = 0; i < found.best.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(chromosomeText(found.best[i].genes, c.designMode), expected[i].bits);
    EXPECT_EQ(found.best[i].score, expected[i].score);
    EXPECT_EQ(found.best[i].Z2, expected[i].Z2);
  }
}

INSTANTIATE_TEST_SUITE_P(ReducedSpaces, SearchEqualsEnumeration, ::testing::ValuesIn(kCases),
                         testing_support::CaseName<::testing::TestParamInfo<Case>>);

// A power no design carries: every rated design fails the pitting power, and the best power
// the geometry allows comes from designs the search may only skip once it is known. Below 1,
// Csecu raises a design's power above its PadmH.
TEST(DesignSearch, NothingAdmissibleKeepsTheBestPowerOfTheGeometry) {
  const Case& c = kCases[0];
  for (const double csecu : {1.5, 0.5}) {
    SCOPED_TRACE(csecu);
    SearchInput in = SearchInputFor(c.designMode, c.space, c.objective);
    in.start.Ptrans = 1e5;
    in.start.Csecu = csecu;
    const SearchResult expected = PlainEnumeration(in);
    const SearchResult found = searchDesigns(in, 2);
    EXPECT_EQ(expected.admissible, 0u);
    EXPECT_GT(expected.excluded[static_cast<int>(Limit::Pitting)], 1000u);
    EXPECT_TRUE(std::isfinite(expected.bestPower));
    EXPECT_EQ(found.excluded, expected.excluded);
    EXPECT_EQ(found.bestPower, expected.bestPower);
  }
}

// Shifts whose sum leaves no working pressure angle (x1 + x2 below -0.41 for 10 teeth on 10 at
// 20 degrees, -0.49 for 12 on 12) and shifts under -0.5: every design of such a group, each K
// and material, counts against the rating's domain.
TEST(DesignSearch, GroupsWithoutAWorkingAngleCountEveryDesign) {
  // Z1 10 to 12, x1 0 to 0.03, x2 -0.46 to -0.51 (sign bit 64), two K, modules and materials.
  const SearchSpace space{{0, 1}, {0, 2}, {0, 3}, {64 + 46, 64 + 51}, {4, 5}, {0, 1}};
  SearchInput in = SearchInputFor(1, space, {'o', 100, 100, 100});
  in.start.u = 1;
  const SearchResult expected = PlainEnumeration(in);
  const SearchResult found = searchDesigns(in, 2);
  const std::uint64_t unratable = expected.excluded[static_cast<int>(Limit::Unratable)];
  // 3 x 4 groups of x2 = -0.51 alone hold 3 x 4 x 2 x 2 x 2 designs.
  EXPECT_GT(unratable, 3u * 4 * 2 * 2 * 2);
  EXPECT_LT(unratable, designCount(space));
  EXPECT_EQ(found.examined, expected.examined);
  EXPECT_EQ(found.excluded, expected.excluded);
  EXPECT_EQ(found.admissible, expected.admissible);
  for (int x1 = 0; x1 <= 3; ++x1) {
    gear::GearData g = in.start;
    setDesign(g, {0, 0, x1, 64 + 50, 4, 0}, in.tables);  // 10 teeth, x2 = -0.5
    EXPECT_NE(gear::ShiftSumError(g, gear::CalcVariant::Optimiser), "") << x1;
  }
}

// Z1 = 30, no shift, modules 2 and 4 mm, the eight materials, every K: a spur pair whose
// pitch and working circles coincide, dw1 = 30 mno. With bmax 30 and d1max 100, module 2
// fits for K 7 to 15 and module 4 for K 7 only, where dw1 = 120 is too large. With w1 = 1000
// alone the score is 1e10 - 1000 (2K / 30) (60 / 100)^2 / cmat = 1e10 - 24 K / cmat.
TEST(DesignSearch, HandWorkedSpace) {
  SearchInput in =
      SearchInputFor(2, {{0, 15}, {20, 20}, {0, 0}, {0, 0}, {0, 1}, {0, 7}}, {'o', 1000, 0, 0});
  in.tables.modules[0] = 2;
  in.tables.modules[1] = 4;
  for (int r = 0; r < kOptMaterialRows; ++r) in.tables.materials[r] = {1, 30, 100, 1.0 + r};
  in.start.bmax = 30;
  in.start.d1max = 100;
  in.start.Ptrans = 0.01;
  const SearchResult r = searchDesigns(in, 2);

  EXPECT_EQ(r.examined, 256u);
  EXPECT_EQ(r.excluded[static_cast<int>(Limit::FaceWidth)], (7 + 15) * 8u);
  EXPECT_EQ(r.excluded[static_cast<int>(Limit::Diameter)], 8u);
  EXPECT_EQ(r.admissible, 9 * 8u);
  // 24 K / cmat, smallest first: 7/8 = 21, then 24 for K 7, cmat 7 and K 8, cmat 8, which
  // tie and go by the pinion's volume (60^2 b, b = 2 K), then 7·24/6 = 28 and 9·24/8 = 27.
  struct Expected {
    int K, cmat;
    double score;
  };
  const Expected expected[] = {{7, 8, 1e10 - 21},
                               {7, 7, 1e10 - 24},
                               {8, 8, 1e10 - 24},
                               {9, 8, 1e10 - 27},
                               {8, 7, 1e10 - 24 * 8 / 7.0}};
  ASSERT_EQ(r.best.size(), static_cast<std::size_t>(kRankedCount));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.best[i].K, expected[i].K);
    EXPECT_EQ(r.best[i].genes.material, expected[i].cmat - 1);
    EXPECT_NEAR(r.best[i].score, expected[i].score, 0.006);
    EXPECT_EQ(r.best[i].dw1, 60);
    EXPECT_EQ(r.best[i].b, 2 * expected[i].K);
  }
}

TEST(DesignSearch, NothingAdmissibleNamesTheLimit) {
  SearchInput in = SearchInputFor(2, {{0, 15}, {0, 63}, {0, 63}, {0, 0}, {0, 7}, {0, 7}}, {'p'});
  in.start.Ptrans = 1e6;
  const SearchResult r = searchDesigns(in, 2);
  EXPECT_EQ(r.admissible, 0u);
  EXPECT_TRUE(r.best.empty());
  EXPECT_FALSE(r.stopped);
  EXPECT_GT(r.excluded[static_cast<int>(Limit::Pitting)], 0u);
  EXPECT_EQ(r.excluded[static_cast<int>(Limit::Bending)], 0u);
}

// One mode-3 design, 20/50 teeth of module 2 without shift, K 10: within every geometry
// limit. A pinion material whose pitting coefficient is not a number leaves the pinion's
// admissible pitting values undefined while the pair's PadmH, the smaller of the two, is
// the wheel's finite one: both powers hold, and the design still counts as undefined.
TEST(DesignSearch, FinitePowersWithAnUndefinedValueCountAsUndefined) {
  const DesignGenes genes{3, 10, 0, 0, 3, 0};
  const SearchSpace one{{3, 3}, {10, 10}, {0, 0}, {0, 0}, {3, 3}, {0, 0}};
  SearchInput in = SearchInputFor(3, one, {'o', 100, 100, 100});
  in.start.Ptrans = 0.01;
  const SearchResult defined = searchDesigns(in, 1);
  EXPECT_EQ(defined.admissible, 1u);

  in.materials[22][0] = std::nan("");
  Tables() = in.tables;
  gear::Materials() = in.materials;
  gear::GearData g = in.start;
  evaluateDesign(g, chromosomeText(genes, 3), in.objective);
  ASSERT_TRUE(std::isfinite(g.PadmH) && std::isfinite(g.PadmF));
  ASSERT_FALSE(std::isfinite(g.PadmH1));
  ASSERT_GE(g.PadmH, g.Csecu * g.Ptrans);
  ASSERT_GE(g.PadmF, g.Csecu * g.Ptrans);

  const SearchResult r = searchDesigns(in, 1);
  EXPECT_EQ(r.examined, 1u);
  EXPECT_EQ(r.admissible, 0u);
  EXPECT_TRUE(r.best.empty());
  EXPECT_EQ(r.excluded[static_cast<int>(Limit::Undefined)], 1u);
}

// Large shifts of both gears of a 1.5 ratio, scored on the balance of the slidings alone, which
// the largest pinion shifts balance best: the design the ranked search would put first without
// the tip clearance leaves its tips within 0.1 mno of the other roots (as the limits' reference
// works the clearance out), and the limit removes it.
TEST(DesignSearch, TipClearanceRemovesTheFirstDesign) {
  const SearchSpace space{{0, 3}, {1, 5}, {50, 63}, {50, 63}, {4, 4}, {7, 7}};
  SearchInput in = SearchInputFor(1, space, {'o', 0, 1000, 0});
  in.start.u = 1.5;
  in.start.Ptrans = 1;
  const SearchResult expected = PlainEnumeration(in);
  const SearchResult unlimited = PlainEnumeration(in, false);
  const SearchResult found = searchDesigns(in, 2);
  ASSERT_FALSE(unlimited.best.empty());
  ASSERT_FALSE(found.best.empty());
  EXPECT_GT(found.excluded[static_cast<int>(Limit::TipClearance)], 0u);
  EXPECT_EQ(found.excluded, expected.excluded);
  EXPECT_EQ(found.admissible, expected.admissible);
  EXPECT_EQ(found.best[0].chromosome, expected.best[0].chromosome);
  EXPECT_TRUE(ranksBefore(unlimited.best[0], found.best[0]));
  EXPECT_TRUE(std::none_of(found.best.begin(), found.best.end(), [&](const RankedDesign& d) {
    return d.chromosome == unlimited.best[0].chromosome;
  }));
}

// Scores written with 2 decimals near 3: the first unit of the walk (module 4) fills the list
// with twenty designs of a weak material, the last of them B scored 3 to the thousandth; the
// next unit (module 2, a smaller pinion) opens with D, of a strong material, scored 0.003
// below what B's score writes, which writes the same and so ranks before B on its smaller
// pinion. The weak material carries too little with module 2, the strong one's other designs
// score far lower: the search's list is B's replaced by D, as the plain enumeration finds. The
// fixture's weight and material factor are set by bisection on the score.
TEST(DesignSearch, ADesignThatWritesTheLastScoreAndIsSmallerIsListed) {
  // K 7 to 22, Z1 30 and 31, no shift, modules 4 then 2 mm, materials 0 (strong) and 1 (weak).
  SearchInput in = SearchInputFor(2, {{0, 15}, {20, 21}, {0, 0}, {0, 0}, {0, 1}, {0, 1}});
  in.tables.modules[0] = 4;
  in.tables.modules[1] = 2;
  in.tables.materials[0] = {20, 600, 61, 1};
  in.tables.materials[1] = {1, 30, 61, 1};
  in.start.bmax = 100;
  in.start.d1max = 130;
  Tables() = in.tables;
  gear::Materials() = in.materials;
  const auto rated = [&](int k, int z1, int module, int material, ObjectiveSettings o) {
    gear::GearData g = in.start;
    evaluateDesign(g, chromosomeText({k, z1, 0, 0, module, material}, 2), o);
    return g;
  };
  // Ptrans between what the weak material carries with module 4 and with module 2.
  double weakest4 = HUGE_VAL, strongest2 = 0;
  std::vector<std::pair<double, DesignGenes>> weak4;  // raw score with w1 = 1, genes
  for (int k = 0; k <= 15; ++k)
    for (int z1 : {20, 21}) {
      const gear::GearData g4 = rated(k, z1, 0, 1, {'o', 1, 0, 0});
      const gear::GearData g2 = rated(k, z1, 1, 1, {'o', 1, 0, 0});
      weakest4 = std::min(weakest4, std::min(g4.PadmH, g4.PadmF));
      strongest2 = std::max(strongest2, std::min(g2.PadmH, g2.PadmF));
      weak4.push_back({*rawScore(g4, {'o', 1, 0, 0}), {k, z1, 0, 0, 0, 1}});
    }
  ASSERT_GT(weakest4, 1.1 * strongest2);
  in.start.Ptrans = std::sqrt(weakest4 * strongest2) / in.start.Csecu;
  std::sort(weak4.begin(), weak4.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  const DesignGenes B = weak4[kRankedCount - 1].second, D{0, 20, 0, 0, 1, 0};

  // w1 that scores B 3.000, then D's material factor that scores D 0.003 under B's written score.
  const gear::GearData b = rated(B.k, B.z1, B.module, B.material, {'o', 1, 0, 0});
  double low = 0, high = 1;
  while (*rawScore(b, {'o', high, 0, 0}) > 3) high *= 2;
  for (int i = 0; i < 200; ++i) {
    const double w = (low + high) / 2;
    (*rawScore(b, {'o', w, 0, 0}) > 3 ? low : high) = w;
  }
  in.objective = {'o', low, 0, 0};
  const double scoreB = *rawScore(b, in.objective);
  const double target = writtenScore(scoreB, in.objective) - 0.003;
  gear::GearData d = rated(D.k, D.z1, D.module, D.material, in.objective);
  double cLow = 1e-12, cHigh = 1;
  for (int i = 0; i < 200; ++i) {
    d.cmat1 = std::sqrt(cLow * cHigh);
    (*rawScore(d, in.objective) < target ? cLow : cHigh) = d.cmat1;
  }
  in.tables.materials[0][3] = d.cmat1;
  const double scoreD = *rawScore(d, in.objective);
  ASSERT_NEAR(scoreB, 3, 0.001);
  ASSERT_EQ(writtenScore(scoreD, in.objective), writtenScore(scoreB, in.objective));
  ASSERT_LT(scoreD, scoreB - 0.002);

  const SearchResult expected = PlainEnumeration(in);
  const SearchResult found = searchDesigns(in, 1);
  const auto listed = [](const SearchResult& r, const DesignGenes& genes) {
    return std::any_of(r.best.begin(), r.best.end(), [&](const RankedDesign& x) {
      return x.chromosome == chromosomeValue(genes, 2);
    });
  };
  EXPECT_TRUE(listed(expected, D));
  EXPECT_FALSE(listed(expected, B));
  ASSERT_EQ(found.best.size(), expected.best.size());
  for (std::size_t i = 0; i < found.best.size(); ++i)
    EXPECT_EQ(found.best[i].chromosome, expected.best[i].chromosome) << i;
}

TEST(DesignSearch, StoppedMidwayKeepsWhatItFound) {
  SearchInput in = SearchInputFor(1, fullSearchSpace(1), {'o', 100, 100, 100});
  DesignSearch search(in, 2);
  while (search.examined() == 0) std::this_thread::yield();
  EXPECT_FALSE(search.waitFor(std::chrono::milliseconds(1)));
  search.stop();
  EXPECT_TRUE(search.waitFor(std::chrono::seconds(60)));
  EXPECT_TRUE(search.finished());
  const SearchResult r = search.result();
  EXPECT_TRUE(r.stopped);
  EXPECT_LT(r.examined, designCount(fullSearchSpace(1)));
  std::uint64_t counted = r.admissible;
  for (std::uint64_t n : r.excluded) counted += n;
  EXPECT_EQ(counted, r.examined);
  EXPECT_TRUE(std::is_sorted(r.best.begin(), r.best.end(), ranksBefore));
}

// Equal scores: the smaller pinion volume (mno Z1)^2 b first, then the larger of the two
// powers' minimum, then the smaller chromosome; a higher score first whatever the rest.
TEST(DesignSearch, TiesGoToTheSmallerPinionThenTheStrongerThenTheChromosome) {
  const auto design = [](double score, double Z1, double mno, double b, double PadmH, double PadmF,
                         std::uint32_t chromosome) {
    RankedDesign d;
    d.score = score;
    d.Z1 = Z1;
    d.mno = mno;
    d.b = b;
    d.PadmH = PadmH;
    d.PadmF = PadmF;
    d.chromosome = chromosome;
    return d;
  };
  struct Pair {
    const char* why;
    RankedDesign first, second;
  };
  // Volumes: 20 teeth of 2 mm, b 20: 40^2 20 = 32000; 10 teeth of 4 mm, b 19: 30400;
  // 16 teeth of 2.5 mm, b 20: 32000.
  const Pair pairs[] = {
      {"higher score", design(2, 20, 2, 20, 1, 1, 9), design(1, 10, 4, 19, 9, 9, 1)},
      {"smaller Vol1", design(1, 10, 4, 19, 1, 1, 9), design(1, 20, 2, 20, 9, 9, 1)},
      {"larger weaker power", design(1, 16, 2.5, 20, 7, 3, 9), design(1, 20, 2, 20, 2.5, 9, 1)},
      {"weaker power is PadmH", design(1, 16, 2.5, 20, 3, 7, 9), design(1, 20, 2, 20, 9, 2.5, 1)},
      {"smaller chromosome", design(1, 16, 2.5, 20, 3, 7, 1), design(1, 20, 2, 20, 7, 3, 2)},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.why);
    EXPECT_TRUE(ranksBefore(p.first, p.second));
    EXPECT_FALSE(ranksBefore(p.second, p.first));
  }
}

TEST(DesignSearch, FullSpacesOfTheModes) {
  EXPECT_EQ(designCount(fullSearchSpace(1)), 1u << 30);
  EXPECT_EQ(designCount(fullSearchSpace(2)), 1u << 23);
  EXPECT_EQ(designCount(fullSearchSpace(3)), 1u << 27);
}

}  // namespace
}  // namespace optimiser
