// Time of whole runs of 80 individuals over 70 generations, on the test function and on gear
// designs, with their reports scrolling through the screen model and the screens the scripted
// backend logs thrown away.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_objective.h"
#include "optimiser/kovaren/objective_dialogue.h"
#include "optimiser/kovaren/optimisation_run.h"
#include "platform/console.h"
#include "platform/scripted_backend.h"
#include "support/temp_dir.h"
#include "toolkit/program_identity.h"

namespace {

// An output stream that keeps nothing.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_TestFunctionRun(benchmark::State& state) {
  TempDir dir;  // the run writes its files in the current folder
  NullBuffer nothing;
  std::ostream discarded(&nothing);
  for (auto _ : state) {
    // Night run, 80 individuals of 30 bits, 70 generations, default probabilities and seed.
    std::istringstream keys("O\r80\r30\r70\rO\r");
    platform::Con().SetBackend(std::make_unique<platform::ScriptedBackend>(keys, discarded));
    platform::Scr().Reset();
    platform::SetWindow(4, 4, 78, 23);
    optimiser::OptimiserState run;
    optimiser::runOptimisation(run, optimiser::RunRequest::TestRun);
    benchmark::DoNotOptimize(run.max);
  }
  platform::Con().SetBackend(nullptr);
}
BENCHMARK(BM_TestFunctionRun)->Unit(benchmark::kMillisecond);

// Night run, 80 individuals of 30 bits, 70 generations, default probabilities and seed; the
// multi-objective score with the delivered weights and power data kept; case-hardening steel,
// tooth type 1, the machine description passed with one Enter, machines 1 and 2.
const std::string kGearRunAnswers =
    "O\r80\r30\r70\rO\r"
    "o\r\r\r\ro\r" +
    std::string(14, '\r') + "2\r1\r\r1\r2\ro\r";

// 80 x (70 + 1) evaluations in mode 1: compare with 5 680 times one design evaluation.
void BM_GearRun(benchmark::State& state) {
  TempDir dir;
  const std::filesystem::path data = std::filesystem::path(DATA_DIR) / "kovaren";
  for (const auto& file : std::filesystem::directory_iterator(data))
    std::filesystem::copy_file(file.path(), dir.path() / file.path().filename());
  toolkit::SetProgram(toolkit::Program::Optimiser);
  NullBuffer nothing;
  std::ostream discarded(&nothing);
  for (auto _ : state) {
    std::istringstream keys(kGearRunAnswers);
    platform::Con().SetBackend(std::make_unique<platform::ScriptedBackend>(keys, discarded));
    platform::Scr().Reset();
    platform::SetWindow(4, 4, 78, 23);
    gear::Gear() = gear::GearData{};
    optimiser::DesignObjective objective;
    optimiser::OptimiserState run;
    run.gearObjective = &objective;
    run.chooseObjective = [&](int mode) {
      optimiser::chooseObjective(gear::Gear(), mode, objective.settings());
    };
    run.designMode = 1;
    optimiser::runOptimisation(run, optimiser::RunRequest::GearRun);
    if (run.gen != 70) state.SkipWithError("the run did not reach its end");
    benchmark::DoNotOptimize(run.max);
  }
  platform::Con().SetBackend(nullptr);
}
BENCHMARK(BM_GearRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
