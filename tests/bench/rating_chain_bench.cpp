// Time of one geometry calculation and rating of a helical pair, as every evaluation runs it,
// and of one ISO 6336 method B rating of the same pair beside it.
#include <benchmark/benchmark.h>

#include "gear/calc/gear_data.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/iso6336_case.h"
#include "gear/calc/iso6336_rating.h"
#include "gear/calc/rating_steps.h"
#include "toolkit/program_identity.h"

namespace {

gear::GearData HelicalPair() {
  gear::GearData g;
  g.Z1 = 17;
  g.Z2 = 51;
  g.u = 3;
  g.x1 = 0.493;
  g.x2 = -0.184;
  g.mno = 2;
  g.alpha = 20;
  g.beta = 15;
  g.K = 12;
  g.N1 = 1500;
  g.Ptrans = 5;
  g.Csecu = 1.5;
  g.H = 20000;
  g.Rtm = 3;
  g.HBroue = 300;
  g.Fiab = 0.001;
  g.Q = 7;
  g.visc50 = 68;
  g.typeacier = '2';
  g.typedenture = '1';
  g.Ka = 1.25;
  g.sigHlim1 = g.sigHlim2 = 150;
  g.kHlim1 = g.kHlim2 = 6.05;
  g.sigFE1 = g.sigFE2 = 92;
  return g;
}

void BM_RatingChain(benchmark::State& state) {
  const auto program =
      state.range(0) == 0 ? gear::CalcVariant::Analyser : gear::CalcVariant::Optimiser;
  const gear::GearData input = HelicalPair();
  for (auto _ : state) {
    gear::GearData g = input;
    gear::GeometryCalculation(g, program);
    gear::RunRatingSteps(g, program);
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_RatingChain)->ArgName("optimiser")->Arg(0)->Arg(1);

// Method B from its case, geometry included, with the delivered iso6336.don's values.
void BM_Iso6336Rating(benchmark::State& state) {
  const gear::iso6336::Case c = gear::iso6336::CaseOf(HelicalPair(), gear::iso6336::Input{});
  for (auto _ : state) {
    gear::iso6336::Result r = gear::iso6336::Rate(c);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Iso6336Rating);

}  // namespace
