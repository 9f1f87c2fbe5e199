// The critical sections a search keeps for the groups that share a gear: each tooth shape
// rated with them is the one the whole method rates on its own, bit for bit.
#include "optimiser/design/critical_sections.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_rating.h"

namespace optimiser {
namespace {

using gear::iso6336::PerGear;
using gear::iso6336::Result;

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

::testing::AssertionResult SameRoots(const Result& kept, const Result& own) {
  const struct {
    const char* name;
    PerGear Result::*value;
  } values[] = {{"sFn", &Result::sFn}, {"rhoF", &Result::rhoF},
                {"hFe", &Result::hFe}, {"YF", &Result::YFbase},
                {"qs", &Result::qs},   {"YS", &Result::YS},
                {"den", &Result::den}, {"alphaFen", &Result::alphaFen}};
  for (const auto& v : values)
    for (int i = 0; i < 2; ++i)
      if (!SameBits((kept.*v.value)[i], (own.*v.value)[i]))
        return ::testing::AssertionFailure() << v.name << i + 1 << ": " << (kept.*v.value)[i]
                                             << " kept, " << (own.*v.value)[i] << " on its own";
  if (kept.toothShapeOutside != own.toothShapeOutside)
    return ::testing::AssertionFailure()
           << "reason: " << kept.toothShapeOutside.value_or("none") << " kept, "
           << own.toothShapeOutside.value_or("none") << " on its own";
  return ::testing::AssertionSuccess();
}

// The pairs in the order a walk meets them: the wheel shifts over again for each pinion
// shift, a pinion shift with no 30 degree tangent point (its absence kept as well), another
// pinion tooth count, another module, then the first unit again.
TEST(CriticalSectionStore, EachToothShapeAsTheMethodRatesItOnItsOwn) {
  gear::iso6336::Case base;
  base.z[0] = 17;
  base.z[1] = 103;
  base.mn = 8;
  base.beta = 15.8;
  base.b[0] = base.b[1] = 100;
  base.hfP = 1.4;
  base.rhofP = 0.39;
  const struct {
    int z1;
    double mn;
    double x1s[3];
  } units[] = {{17, 8, {0.145, 0.5, 2.5}},
               {24, 8, {0.145, -0.3, 0.5}},
               {17, 6, {0.145, 0.5, 1}},
               {17, 8, {0.5, 0.145, 2.5}}};
  const double x2s[] = {-0.2, 0.1, 0.4, 0.145};
  CriticalSectionStore store;
  int noSection = 0;
  for (const auto& unit : units) {
    for (const double x1 : unit.x1s) {
      for (const double x2 : x2s) {
        gear::iso6336::Case c = base;
        c.z[0] = unit.z1;
        c.mn = unit.mn;
        c.x[0] = x1;
        c.x[1] = x2;
        Result kept;
        gear::iso6336::RateToothShape(c, kept, store);
        const Result own = gear::iso6336::Rate(c);
        EXPECT_TRUE(SameRoots(kept, own))
            << "z1 " << unit.z1 << ", mn " << unit.mn << ", x1 " << x1 << ", x2 " << x2;
        noSection += own.toothShapeOutside &&
                     own.toothShapeOutside->find("sans section critique") != std::string::npos;
      }
    }
  }
  // The pinion shifted by 2.5 modules has no critical section: its absence was kept too.
  EXPECT_EQ(noSection, 8);
}

}  // namespace
}  // namespace optimiser
