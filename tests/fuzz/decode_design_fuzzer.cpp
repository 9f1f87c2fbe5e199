// Chromosome text of any kind through the design modes: the chromosome file written and read
// back, decoded into a design and, as in a gear run, rated and scored. The first byte
// chooses the design mode and the kind of score.
#include <algorithm>
#include <cmath>

#include "fuzz_support.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/power_files.h"

namespace {

struct Run {
  gear::GearData power[4];  // the power data of modes 1 to 3
  optimiser::ObjectiveSettings objective;
};

// The delivered tables, weights and power data, read once.
const Run& DeliveredRun() {
  static const Run run = [] {
    fuzz::EnterWorkFolder();
    for (const char* name : {"materiau.don", "machine.ini", "mat_opt.don", "module.don",
                             "choix.obj", "pui2.don", "pui3.don"})
      fuzz::CopyDataFile("kovaren", name);
    gear::LoadMaterialTable();
    gear::LoadMachineTable();
    optimiser::LoadOptimiserTables();
    Run r;
    optimiser::LoadWeights(r.objective);
    for (int mode = 1; mode <= 3; ++mode) {
      r.power[mode].designMode = mode;
      optimiser::LoadPowerData(r.power[mode], mode);
    }
    return r;
  }();
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Run& run = DeliveredRun();
  const int mode = 1 + data[0] % 3;
  const std::string_view bits = fuzz::Text(data + 1, size - 1);

  gear::GearData g = run.power[mode];
  optimiser::decodeDesign(g, bits, optimiser::Tables());
  FUZZ_CHECK(g.K >= 7 && g.K <= 22 && g.Z1 >= 10 && g.Z1 <= 73);
  FUZZ_CHECK(std::fabs(g.x1) <= 0.63 && std::fabs(g.x2) <= 0.63);
  const auto& modules = optimiser::Tables().modules;
  FUZZ_CHECK(std::find(modules.begin(), modules.end(), g.mno) != modules.end());

  optimiser::writeChromosomeFile(mode, bits);
  const std::string stored = optimiser::readChromosomeFile(mode);
  FUZZ_CHECK(stored.size() <= 30 && bits.substr(0, stored.size()) == stored);

  optimiser::ObjectiveSettings objective = run.objective;
  objective.scoreKind = data[0] & 0x80 ? 'p' : 'o';
  gear::GearData rated = run.power[mode];
  const double score = optimiser::evaluateDesign(rated, stored, objective);
  FUZZ_CHECK(std::isfinite(score));
  return 0;
}
