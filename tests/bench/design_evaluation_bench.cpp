// Time of one design evaluation as a gear run scores each individual: a mode-1 chromosome
// decoded, given its material, rated and scored, with the delivered data files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/power_files.h"
#include "support/temp_dir.h"

namespace {

// K 10, Z1 30, x1 0.2, x2 -0.1, module index 5, material row 3 (bit 1 first).
constexpr const char* kModeOneDesign =
    "0011"
    "010100"
    "010100"
    "1001010"
    "0101"
    "011";

void BM_DesignEvaluation(benchmark::State& state) {
  TempDir dir;
  const std::filesystem::path data = std::filesystem::path(DATA_DIR) / "kovaren";
  for (const auto& file : std::filesystem::directory_iterator(data))
    std::filesystem::copy_file(file.path(), dir.path() / file.path().filename());
  gear::LoadMaterialTable();
  gear::LoadMachineTable();
  optimiser::LoadOptimiserTables();
  // What the objective dialogue leaves with its defaults kept.
  gear::GearData g;
  g.designMode = 1;
  optimiser::ObjectiveSettings objective;
  optimiser::LoadWeights(objective);
  optimiser::LoadPowerData(g, 1);
  g.typeacier = '2';
  g.typedenture = '1';
  g.Ka = gear::ApplicationFactor(1, 2);

  if (optimiser::evaluateDesign(g, kModeOneDesign, objective) <= 0) {
    state.SkipWithError("the design is not rated");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(optimiser::evaluateDesign(g, kModeOneDesign, objective));
}
BENCHMARK(BM_DesignEvaluation)->Unit(benchmark::kMicrosecond);

}  // namespace
