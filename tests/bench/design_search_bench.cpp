// Time of the exact design search with the delivered data files: a reduced mode-2 space for
// every run, and the whole of each mode, ranked and as a size-capacity front, by the simplified
// rating and by ISO 6336 method B, with the plain enumeration of mode 2 that checks its
// answer, under the names BM_FullSearch... that the test run leaves out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/iso6336_file.h"
#include "gear/calc/rating_methods.h"
#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/power_files.h"
#include "support/design_limits_reference.h"
#include "support/temp_dir.h"

namespace {

using optimiser::SearchInput;

int Threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// What the objective dialogue leaves with the delivered defaults kept, rated by the
// simplified chain or, with the delivered iso6336.don, by ISO 6336 method B.
SearchInput DeliveredInput(int designMode, char scoreKind,
                           gear::RatingMethod rating = gear::RatingMethod::Simplified) {
  TempDir dir;
  const std::filesystem::path data = std::filesystem::path(DATA_DIR) / "kovaren";
  for (const auto& file : std::filesystem::directory_iterator(data))
    std::filesystem::copy_file(file.path(), dir.path() / file.path().filename());
  gear::LoadMaterialTable();
  gear::LoadMachineTable();
  optimiser::LoadOptimiserTables();
  SearchInput in;
  in.start.designMode = static_cast<std::uint8_t>(designMode);
  in.start.RunMode = '2';
  optimiser::LoadWeights(in.objective);
  in.objective.scoreKind = scoreKind;
  optimiser::LoadPowerData(in.start, designMode);
  in.start.typeacier = '2';
  in.start.typedenture = '1';
  in.start.Ka = gear::ApplicationFactor(1, 2);
  in.tables = optimiser::Tables();
  in.materials = gear::Materials();
  in.space = optimiser::fullSearchSpace(designMode);
  in.rating = rating;
  in.iso6336 = gear::iso6336::LoadInputFile();
  return in;
}

void Report(benchmark::State& state, const optimiser::SearchResult& r) {
  state.counters["examined"] = static_cast<double>(r.examined);
  state.counters["admissible"] = static_cast<double>(r.admissible);
  state.counters["designs/s"] =
      benchmark::Counter(static_cast<double>(r.examined), benchmark::Counter::kIsRate);
}

void BM_SearchReducedSpace(benchmark::State& state) {
  SearchInput in = DeliveredInput(2, 'o');
  in.space.module = {2, 5};
  optimiser::SearchResult r;
  for (auto _ : state) r = optimiser::searchDesigns(in, Threads());
  if (r.best.empty()) state.SkipWithError("nothing admissible");
  Report(state, r);
}
BENCHMARK(BM_SearchReducedSpace)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ranked search of each whole mode with either objective: the weighted score
// (penalty:0) and the penalty score (penalty:1), whose ties are many and are broken on the
// pinion's volume.
void BM_FullSearch(benchmark::State& state) {
  const SearchInput in =
      DeliveredInput(static_cast<int>(state.range(0)), state.range(1) ? 'p' : 'o');
  optimiser::SearchResult r;
  for (auto _ : state) r = optimiser::searchDesigns(in, Threads());
  Report(state, r);
}
BENCHMARK(BM_FullSearch)
    ->ArgNames({"mode", "penalty"})
    ->ArgsProduct({{2, 3, 1}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The size-capacity front of each whole mode, beside the ranked search of the same run.
void BM_FullSearchFront(benchmark::State& state) {
  const SearchInput in = DeliveredInput(static_cast<int>(state.range(0)), 'o');
  optimiser::FrontResult r;
  for (auto _ : state) r = optimiser::searchFront(in, Threads());
  state.counters["examined"] = static_cast<double>(r.examined);
  state.counters["feasible"] = static_cast<double>(r.feasible);
  state.counters["points"] = static_cast<double>(r.points.size());
  state.counters["designs/s"] =
      benchmark::Counter(static_cast<double>(r.examined), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullSearchFront)
    ->Arg(2)
    ->Arg(3)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The ranked search (weighted score) and the front of each whole mode rated by ISO 6336
// method B.
void BM_FullSearchMethodB(benchmark::State& state) {
  const SearchInput in =
      DeliveredInput(static_cast<int>(state.range(0)), 'o', gear::RatingMethod::Iso6336B);
  optimiser::SearchResult r;
  for (auto _ : state) r = optimiser::searchDesigns(in, Threads());
  Report(state, r);
}
BENCHMARK(BM_FullSearchMethodB)
    ->ArgName("mode")
    ->Arg(2)
    ->Arg(3)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_FullSearchFrontMethodB(benchmark::State& state) {
  const SearchInput in =
      DeliveredInput(static_cast<int>(state.range(0)), 'o', gear::RatingMethod::Iso6336B);
  optimiser::FrontResult r;
  for (auto _ : state) r = optimiser::searchFront(in, Threads());
  state.counters["examined"] = static_cast<double>(r.examined);
  state.counters["feasible"] = static_cast<double>(r.feasible);
  state.counters["points"] = static_cast<double>(r.points.size());
  state.counters["designs/s"] =
      benchmark::Counter(static_cast<double>(r.examined), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullSearchFrontMethodB)
    ->ArgName("mode")
    ->Arg(2)
    ->Arg(3)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// Every chromosome of mode 2 evaluated on its own, on as many threads: its best design
// must be the search's first.
void BM_FullSearchMode2AgreesWithEnumeration(benchmark::State& state) {
  const SearchInput in = DeliveredInput(2, 'o');
  const optimiser::SearchResult found = optimiser::searchDesigns(in, Threads());
  const std::uint32_t count = 1u << 23;
  struct Best {
    double score = -1e300;
    std::uint32_t chromosome = 0;
  };
  std::vector<Best> best(Threads());
  for (auto _ : state) {
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads(); ++t) {
      threads.emplace_back([&, t] {
        gear::GearData g = in.start;
        for (std::uint32_t c = t; c < count; c += Threads()) {
          std::string bits(23, '0');
          for (int i = 0; i < 23; ++i) bits[i] = (c >> (22 - i)) & 1 ? '1' : '0';
          const double score = optimiser::evaluateDesign(g, bits, in.objective);
          if (FirstFailedLimit(g, in.objective)) continue;
          if (score > best[t].score || (score == best[t].score && c < best[t].chromosome))
            best[t] = {score, c};
        }
      });
    }
    for (std::thread& th : threads) th.join();
  }
  Best top;
  for (const Best& b : best)
    if (b.score > top.score || (b.score == top.score && b.chromosome < top.chromosome)) top = b;
  if (found.best.empty() || found.best[0].chromosome != top.chromosome ||
      found.best[0].score != top.score)
    state.SkipWithError("the plain enumeration finds another best design");
  state.counters["best score"] = top.score;
}
BENCHMARK(BM_FullSearchMode2AgreesWithEnumeration)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
