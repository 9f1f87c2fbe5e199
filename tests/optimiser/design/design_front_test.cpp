// The size-capacity front: the staircase's rule for ties, the front of reduced spaces of each
// mode against every design rated on its own, a small space whose front is worked out by
// hand, the smallest design for a power and a search stopped midway.
#include "optimiser/design/design_front.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/front_staircase.h"
#include "support/case_name.h"
#include "support/design_limits_reference.h"
#include "support/search_conditions.h"

namespace optimiser {
namespace {

FrontDesign Design(double volume, double capacity, std::uint32_t chromosome) {
  FrontDesign d;
  d.volume = volume;
  d.capacity = capacity;
  d.chromosome = chromosome;
  return d;
}

std::vector<std::uint32_t> Chromosomes(const std::vector<FrontDesign>& points) {
  std::vector<std::uint32_t> c;
  for (const FrontDesign& d : points) c.push_back(d.chromosome);
  return c;
}

// Designs that tie in capacity, in volume and in both, and points that a later design
// removes; the front is the same whatever the order they come in.
TEST(FrontStaircase, KeepsTheUnbeatenWhateverTheOrder) {
  std::vector<FrontDesign> designs = {
      Design(100, 10, 1),  // beaten by 7 (same capacity, smaller volume)
      Design(50, 5, 2),    // front
      Design(50, 4, 3),    // beaten by 2 (same volume, less capacity)
      Design(50, 5, 4),    // tie with 2 in both: the larger chromosome goes
      Design(200, 30, 5),  // front
      Design(80, 10, 7),   // front
      Design(80, 9, 8),    // beaten by 7
      Design(40, 1, 9),    // front
      Design(300, 30, 6),  // beaten by 5
      Design(50, 5, 0),    // tie with 2 and 4 in both: the smallest chromosome stays
  };
  const std::vector<std::uint32_t> expected = {9, 0, 7, 5};
  for (int order = 0; order < 3; ++order) {
    SCOPED_TRACE(order);
    if (order == 1) std::reverse(designs.begin(), designs.end());
    if (order == 2) std::rotate(designs.begin(), designs.begin() + 4, designs.end());
    FrontStaircase s;
    for (const FrontDesign& d : designs) s.add(d);
    EXPECT_EQ(Chromosomes(s.points()), expected);
  }
}

TEST(FrontSearch, SmallestCarrying) {
  FrontResult f;
  f.points = {Design(40, 1, 9), Design(50, 5, 0), Design(80, 10, 7)};
  struct Case {
    double power;
    int index;  // -1: none
  } cases[] = {{0, 0}, {1, 0}, {1.0001, 1}, {5, 1}, {9.99, 2}, {10, 2}, {10.01, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    const FrontDesign* d = smallestCarrying(f, c.power);
    if (c.index < 0) {
      EXPECT_EQ(d, nullptr);
    } else {
      EXPECT_EQ(d, &f.points[c.index]);
    }
  }
  EXPECT_EQ(smallestCarrying(FrontResult{}, 1), nullptr);
}

struct BruteForce {
  std::vector<FrontDesign> feasible;  // every design that passes the limits but the powers
  LimitCounts excluded{};
  std::vector<FrontDesign> front;
};

// Every chromosome rated on its own with the gear run's evaluation and checked by the limits'
// reference with no power required; the front by a sweep in volume order: a design is on it
// when it carries more than every design before it (smaller volume, or the same volume and
// more capacity, or a tie and a smaller chromosome).
BruteForce Enumerate(const SearchInput& in) {
  const int mode = in.start.designMode;
  const ObjectiveSettings objective{'o', 1, 1, 1};
  BruteForce r;
  ForEachDesign(in, [&](const DesignGenes& d) {
    gear::GearData g = in.start;
    g.Ptrans = 0;
    evaluateDesign(g, chromosomeText(d, mode), objective);
    if (const std::optional<Limit> limit = FirstFailedLimit(g, objective)) {
      ++r.excluded[static_cast<int>(*limit)];
      return;
    }
    FrontDesign f = Design(g.mno * g.Z1 * g.mno * g.Z1 * g.b, std::min(g.PadmH, g.PadmF) / g.Csecu,
                           chromosomeValue(d, mode));
    f.b = g.b;
    f.dw1 = g.dw1;
    f.aw = g.aw;
    f.PadmH = g.PadmH;
    f.PadmF = g.PadmF;
    r.feasible.push_back(f);
  });
  std::vector<FrontDesign> sorted = r.feasible;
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
  SearchSpace space;
  double beta, Rtm;
  bool twinRows;  // the first material row of the space a copy of the last, the strongest:
                  // designs on the front that tie in both
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// clang-format off
const Case kCases[] = {
    // name                  mode  K        Z1        x1        x2         module   material  beta Rtm twins
    {"mode 1 spur",          1, {{8, 15}, {2, 9},   {10, 19}, {62, 66},  {4, 5}, {0, 7}},  0,  0, false},
    {"mode 1 helical twins", 1, {{0, 15}, {15, 17}, {0, 4},   {60, 68},  {2, 6}, {2, 6}},  15, 2, true},
    {"mode 2 helical",       2, {{0, 15}, {4, 11},  {0, 15},  {0, 0},    {2, 9}, {3, 6}},  20, 0, false},
    {"mode 2 spur twins",    2, {{0, 15}, {0, 20},  {0, 7},   {0, 0},    {3, 8}, {0, 7}},  0,  0, true},
    {"mode 3 spur",          3, {{0, 15}, {10, 25}, {20, 27}, {60, 70},  {4, 7}, {0, 0}},  0,  0, false},
    {"mode 3 helical",       3, {{0, 15}, {5, 12},  {0, 5},   {60, 90},  {5, 8}, {0, 0}},  10, 5, false},
};
// clang-format on

class FrontEqualsEnumeration : public ::testing::TestWithParam<Case> {};

TEST_P(FrontEqualsEnumeration, SameFrontAndCounts) {
  const Case& c = GetParam();
  SearchInput in = SearchInputFor(c.designMode, c.space);
  in.start.beta = c.beta;
  in.start.Rtm = c.Rtm;
  if (c.twinRows)
    in.tables.materials[c.space.material.first] = in.tables.materials[c.space.material.last];
  const BruteForce expected = Enumerate(in);
  // A required power that most designs fail: the front does not read it.
  in.start.Ptrans = 1e4;
  const FrontResult found = searchFront(in, 2);

  EXPECT_FALSE(found.stopped);
  EXPECT_EQ(found.examined, designCount(c.space));
  EXPECT_EQ(found.feasible, expected.feasible.size());
  EXPECT_EQ(found.excluded, expected.excluded);
  EXPECT_EQ(found.excluded[static_cast<int>(Limit::Pitting)], 0u);
  EXPECT_EQ(found.excluded[static_cast<int>(Limit::Bending)], 0u);
  // A front worth the name, beside designs it beats.
  EXPECT_GE(expected.front.size(), 3u);
  EXPECT_GT(expected.feasible.size(), 2 * expected.front.size());
  ASSERT_EQ(Chromosomes(found.points), Chromosomes(expected.front));
  for (std::size_t i = 0; i < found.points.size(); ++i) {
    SCOPED_TRACE(i);
    const FrontDesign& f = found.points[i];
    const FrontDesign& e = expected.front[i];
    EXPECT_EQ(f.capacity, e.capacity);
    EXPECT_EQ(f.volume, e.volume);
    EXPECT_EQ(f.b, e.b);
    EXPECT_EQ(f.dw1, e.dw1);
    EXPECT_EQ(f.aw, e.aw);
    EXPECT_EQ(f.PadmH, e.PadmH);
    EXPECT_EQ(f.PadmF, e.PadmF);
    EXPECT_EQ(chromosomeValue(f.genes, c.designMode), f.chromosome);
    if (i > 0) {
      EXPECT_GT(f.capacity, found.points[i - 1].capacity);
      EXPECT_GT(f.volume, found.points[i - 1].volume);
    }
    // No design of the space beats it.
    for (const FrontDesign& d : expected.feasible)
      EXPECT_FALSE(d.chromosome != f.chromosome && d.volume <= f.volume &&
                   d.capacity >= f.capacity &&
                   (d.volume < f.volume || d.capacity > f.capacity || d.chromosome < f.chromosome))
          << d.chromosome;
  }
}

INSTANTIATE_TEST_SUITE_P(ReducedSpaces, FrontEqualsEnumeration, ::testing::ValuesIn(kCases),
                         testing_support::CaseName<::testing::TestParamInfo<Case>>);

// Z1 = 30, no shift, modules 2 and 4 mm, every K: a spur pair whose pitch and working
// circles coincide, dw1 = 30 mno. With bmax 30 and d1max 100, module 2 fits for K 7 to 15
// and module 4 for K 7 only, where dw1 = 120 is too large: 72 designs of module 2, Vol1 =
// 60² · 2K = 7200 K mm³. Material rows 0 to 3 are one material, rows 4 to 7 a stronger one
// in both bending and contact: for each K the stronger carries more in the same volume, and
// of its four equal rows the first, the smallest chromosome, stays. A wider face carries
// more, so the front is K 7 to 15 in row 4.
TEST(FrontSearch, HandWorkedSpace) {
  SearchInput in = SearchInputFor(2, {{0, 15}, {20, 20}, {0, 0}, {0, 0}, {0, 1}, {0, 7}});
  in.tables.modules[0] = 2;
  in.tables.modules[1] = 4;
  for (int r = 0; r < kOptMaterialRows; ++r)
    in.tables.materials[r] = r < 4 ? std::array<double, 4>{1, 30, 100, 1.0 + r}
                                   : std::array<double, 4>{1, 40, 130, 1.0 + r};
  in.start.bmax = 30;
  in.start.d1max = 100;
  const FrontResult r = searchFront(in, 2);

  EXPECT_EQ(r.examined, 256u);
  EXPECT_EQ(r.excluded[static_cast<int>(Limit::FaceWidth)], (7 + 15) * 8u);
  EXPECT_EQ(r.excluded[static_cast<int>(Limit::Diameter)], 8u);
  EXPECT_EQ(r.feasible, 72u);
  ASSERT_EQ(r.points.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const FrontDesign& d = r.points[i];
    EXPECT_EQ(d.K, 7 + i);
    EXPECT_EQ(d.genes.material, 4);
    EXPECT_EQ(d.genes.module, 0);
    EXPECT_EQ(d.mno, 2);
    EXPECT_EQ(d.Z1, 30);
    EXPECT_EQ(d.b, 2 * (7 + i));
    EXPECT_EQ(d.dw1, 60);
    EXPECT_DOUBLE_EQ(d.volume, 7200.0 * (7 + i));
    EXPECT_DOUBLE_EQ(d.capacity, std::min(d.PadmH, d.PadmF) / 1.5);
    if (i > 0) {
      EXPECT_GT(d.capacity, r.points[i - 1].capacity);
    }
  }
}

TEST(FrontSearch, StoppedMidwayKeepsAFront) {
  SearchInput in = SearchInputFor(1, fullSearchSpace(1));
  FrontSearch search(in, 2);
  while (search.examined() == 0) std::this_thread::yield();
  EXPECT_FALSE(search.waitFor(std::chrono::milliseconds(1)));
  search.stop();
  EXPECT_TRUE(search.waitFor(std::chrono::seconds(60)));
  const FrontResult r = search.result();
  EXPECT_TRUE(r.stopped);
  EXPECT_LT(r.examined, designCount(fullSearchSpace(1)));
  std::uint64_t counted = r.feasible;
  for (std::uint64_t n : r.excluded) counted += n;
  EXPECT_EQ(counted, r.examined);
  for (std::size_t i = 1; i < r.points.size(); ++i) {
    EXPECT_GT(r.points[i].capacity, r.points[i - 1].capacity);
    EXPECT_GT(r.points[i].volume, r.points[i - 1].volume);
  }
}

}  // namespace
}  // namespace optimiser
