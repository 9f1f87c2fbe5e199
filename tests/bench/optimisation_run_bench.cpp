// Time of a whole test-function run of 80 individuals over 70 generations, with its reports
// scrolling through the screen model and the screens the scripted backend logs thrown away.
#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "optimiser/optimisation_run.h"
#include "platform/console.h"
#include "platform/scripted_backend.h"
#include "support/temp_dir.h"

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

}  // namespace
