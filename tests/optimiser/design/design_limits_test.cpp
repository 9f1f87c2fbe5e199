// The geometry limits of the exact design search on hand-worked designs of the free-centre
// mode: the expected verdicts come from the gear formulas worked by hand (values in the
// comments), not from the functions under test.
#include "optimiser/design/design_limits.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "gear/calc/geometry_calculation.h"

namespace optimiser {
namespace {

struct GeometryCase {
  const char* name;
  double Z1, u, x1, x2, mno, beta;
  char typeacier;
  std::optional<Limit> expected;
  double d1max = 1000;
};

// A mode-1 design at alpha 20 degrees, its geometry computed as the search computes it.
gear::GearData Computed(const GeometryCase& c) {
  gear::GearData g;
  g.designMode = 1;
  g.RunMode = '2';
  g.alpha = 20;
  g.K = 10;
  g.N1 = 1500;
  g.Z1 = c.Z1;
  g.u = c.u;
  g.x1 = c.x1;
  g.x2 = c.x2;
  g.mno = c.mno;
  g.beta = c.beta;
  g.typeacier = c.typeacier;
  g.d1max = c.d1max;
  gear::GeometryCalculation(g, gear::CalcVariant::Optimiser);
  return g;
}

// Undercut limit x_min = 1.0 - z sin^2(alphat) / (2 cos beta) (the tool's straight flank
// reaches 0.87 + 0.38 sin 20 = 0.99997 module below its datum line). Tip thickness
// san = da (st / d + inv alphat - inv alphaat) cos betaa, st = mt (pi/2 + 2 x tan alphan),
// da = d + 2 mno (1 + x); the smallest is 0.2 mno, 0.25 mno for steels '2' and '3'.
// The designs above the last three have eps_alpha between 1.3 and 1.52 and no interference.
// clang-format off
const GeometryCase kGeometryCases[] = {
    // 14/35 teeth, module 2: x1min = 1 - 7 sin^2 20 = 0.18112.
    {"pinion just below x1min",      14, 2.5, 0.18,  0,    2, 0,  '1', Limit::Undercut},
    {"pinion just above x1min",      14, 2.5, 0.19,  0,    2, 0,  '1', std::nullopt},
    // Helical 15 degrees: alphat = 20.6469, x1min = 1 - 7 sin^2(alphat) / cos 15 = 0.09894.
    {"helical pinion below x1min",   14, 2.5, 0.09,  0,    2, 15, '1', Limit::Undercut},
    {"helical pinion above x1min",   14, 2.5, 0.10,  0,    2, 15, '1', std::nullopt},
    // 20/20 teeth: x2min = 1 - 10 sin^2 20 = -0.16981.
    {"wheel below x2min",            20, 1,   0.3,  -0.2,  2, 0,  '1', Limit::Undercut},
    {"wheel above x2min",            20, 1,   0.3,  -0.15, 2, 0,  '1', std::nullopt},
    // 12/30 teeth, module 2, x1 0.55: sa1 = 0.48824 mm, between 0.4 and 0.5.
    {"tip thick enough for steel 1", 12, 2.5, 0.55,  0,    2, 0,  '1', std::nullopt},
    {"tip too thin, case-hardened",  12, 2.5, 0.55,  0,    2, 0,  '2', Limit::TipThickness},
    {"tip too thin, nitrided",       12, 2.5, 0.55,  0,    2, 0,  '3', Limit::TipThickness},
    // x1 0.62: sa1 = 0.36906 mm < 0.4.
    {"pinion tip below 0.2 mno",     12, 2.5, 0.62,  0,    2, 0,  '1', Limit::TipThickness},
    // 20/12 teeth (u 0.6, the wheel the smaller gear), x 0/0.62: sa2 = 0.36906 mm,
    // sa1 = 1.38976 mm; with x2 0.55 sa2 = 0.48824 mm.
    {"wheel tip below 0.2 mno",      20, 0.6, 0,     0.62, 2, 0,  '1', Limit::TipThickness},
    {"wheel tip above 0.2 mno",      20, 0.6, 0,     0.55, 2, 0,  '1', std::nullopt},
    // 14/35 teeth, module 2, x1 0.19: d1 = 28 mm and alphawt = 21.14744 degrees give
    // dw1 = 2 aw Z1 / (Z1 + Z2) = 28.21128 mm.
    {"d1 fits, dw1 above d1max",     14, 2.5, 0.19,  0,    2, 0,  '1', Limit::Diameter, 28.1},
    {"dw1 just within d1max",        14, 2.5, 0.19,  0,    2, 0,  '1', std::nullopt,    28.22},
    // 10/10 teeth, x 0.12/0: the line of action between the tangency points is
    // T1T2 = aw sin alphawt = 7.4872 mm; the pinion's tip reaches 7.8432 mm along it from
    // T1 (past T2), the wheel's 7.4631 mm from T2 (short of T1).
    {"only the pinion tip past T2",  10, 1,   0.12,  0,    2, 0,  '1', Limit::Interference},
    // 10/10 teeth, helical 20 degrees, x 0.35/0: eps_alpha = 1.1922, no interference.
    {"contact ratio 1.19",           10, 1,   0.35,  0,    2, 20, '1', Limit::ContactRatio},
};
// clang-format on

class GeometryLimits : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryLimits, FirstFailedLimit) {
  const GeometryCase& c = GetParam();
  const gear::GearData g = Computed(c);
  const std::optional<Limit> found = geometryLimit(g);
  EXPECT_EQ(found.has_value(), c.expected.has_value());
  if (found && c.expected) {
    EXPECT_EQ(static_cast<int>(*found), static_cast<int>(*c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(HandWorked, GeometryLimits, ::testing::ValuesIn(kGeometryCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace optimiser
