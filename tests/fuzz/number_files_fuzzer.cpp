// The number reader on every data file layout of both programs. The first byte chooses the
// file, the rest is its content. A file that loads is written back and must load again.
#include <array>
#include <cmath>

#include "fuzz_support.h"
#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/geo_file.h"
#include "gear/calc/iso6336_file.h"
#include "gear/calc/pui_file.h"
#include "optimiser/design/design_score.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/power_files.h"
#include "platform/file_error.h"
#include "platform/number_reader.h"

namespace {

using Program = gear::CalcVariant;

// Drains nombres.don through one of the reader's two calls. The loop ends only if each read moves
// the reader on or throws. Only the real mode checks the values, which must be finite; integers
// are read for the sake of the read alone.
void ReadAllNumbers(bool integers) {
  platform::NumberReader reader = platform::NumberReader::Open("nombres.don");
  while (!reader.AtEnd()) {
    if (integers)
      (void)reader.Integer();
    else
      FUZZ_CHECK(std::isfinite(reader.Real()));
  }
  // Past the end every number reads as 0.
  FUZZ_CHECK(reader.Real() == 0);
}

// The optimiser's two tables are read together: the other one is the delivered file.
void LoadTables(const char* delivered) {
  // The entry point has already written the fuzzed table under its own name, so only the other
  // name is copied here. The folder lasts for the whole process, and the copy overwrites: after a
  // run on module.don, a run on mat_opt.don gets the delivered module.don back.
  fuzz::CopyDataFile("kovaren", delivered);
  optimiser::LoadOptimiserTables();
  // Written as v > 0, the check also stops on NaN, which compares false.
  for (const auto& row : optimiser::Tables().materials)
    for (double v : row) FUZZ_CHECK(v > 0);
  for (double v : optimiser::Tables().modules) FUZZ_CHECK(v > 0);
}

// Loads, saves and loads again a file of the gear record.
template <typename Load, typename Save>
void RoundTrip(Load load, Save save) {
  // When the first load throws, nothing is saved. The second load fills a new record, so no value
  // can linger from the first.
  gear::GearData g;
  load(g);
  save(g);
  gear::GearData again;
  load(again);
}

// A plain function pointer is enough because the lambdas in the table capture nothing.
struct Layout {
  const char* file;
  void (*run)();
};

// The first input byte modulo 14 picks the entry: byte 20 gives 6, the analyser's pui.don.
// Reordering or inserting entries therefore changes which layout a stored input reaches. The size
// must match the number of entries, since a spare one would hold a null run.
const std::array<Layout, 14> kLayouts{{
    {"nombres.don", [] { ReadAllNumbers(false); }},
    {"nombres.don", [] { ReadAllNumbers(true); }},
    {"materiau.don",
     [] {
       gear::LoadMaterialTable();
       for (int row = 1; row <= gear::kMaterialRows; ++row)
         FUZZ_CHECK(gear::MaterialRow(row)[2] > 0);
     }},
    {"machine.ini",
     [] {
       gear::LoadMachineTable();
       for (int i = 1; i <= 3; ++i)
         for (int j = 1; j <= 3; ++j) FUZZ_CHECK(gear::ApplicationFactor(i, j) > 0);
     }},
    {"mat_opt.don", [] { LoadTables("module.don"); }},
    {"module.don", [] { LoadTables("mat_opt.don"); }},
    {"pui.don",
     [] {
       RoundTrip([](gear::GearData& g) { gear::LoadPuiFile(g, Program::Analyser); },
                 [](const gear::GearData& g) { gear::SavePuiFile(g, Program::Analyser); });
     }},
    {"pui.don",
     [] {
       RoundTrip([](gear::GearData& g) { gear::LoadPuiFile(g, Program::Optimiser); },
                 [](const gear::GearData& g) { gear::SavePuiFile(g, Program::Optimiser); });
     }},
    {"geo.don",
     [] {
       RoundTrip([](gear::GearData& g) { gear::LoadGeoFile(g, Program::Analyser); },
                 [](const gear::GearData& g) { gear::SaveGeoFile(g, Program::Analyser); });
     }},
    {"geo.don",
     [] {
       RoundTrip([](gear::GearData& g) { gear::LoadGeoFile(g, Program::Optimiser); },
                 [](const gear::GearData& g) { gear::SaveGeoFile(g, Program::Optimiser); });
     }},
    {"choix.obj",
     [] {
       optimiser::ObjectiveSettings weights;
       optimiser::LoadWeights(weights);
       optimiser::SaveWeights(weights);
       optimiser::LoadWeights(weights);
     }},
    {"pui2.don",
     [] {
       RoundTrip([](gear::GearData& g) { optimiser::LoadPowerData(g, 1); },
                 [](const gear::GearData& g) { optimiser::SavePowerData(g, 1); });
     }},
    {"pui3.don",
     [] {
       RoundTrip([](gear::GearData& g) { optimiser::LoadPowerData(g, 3); },
                 [](const gear::GearData& g) { optimiser::SavePowerData(g, 3); });
     }},
    {"iso6336.don",
     [] {
       // A file that loads is written back as exactly the same values, which load again.
       const gear::iso6336::Input first = gear::iso6336::LoadInputFile();
       // Saving overwrites the fuzzed file, so the next load sees only what SaveInputFile wrote.
       gear::iso6336::SaveInputFile(first);
       gear::iso6336::Input again;
       try {
         again = gear::iso6336::LoadInputFile();
       } catch (const platform::FileError&) {
         // A refusal here must stop the run at once; left to the entry point's handler, it would
         // pass for an ordinary bad input.
         FUZZ_CHECK(false);
       }
       // The comparison is exact, so the written text has to carry enough digits to give back the
       // same value.
       for (const gear::iso6336::InputField& field : gear::iso6336::InputFields())
         FUZZ_CHECK(again.*field.value == first.*field.value);
     }},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no layout to choose, and size - 1 would wrap round.
  if (size == 0) return 0;
  fuzz::EnterWorkFolder();
  const Layout& layout = kLayouts[data[0] % kLayouts.size()];
  fuzz::WriteFile(layout.file, fuzz::Text(data + 1, size - 1));
  try {
    // Refusing the bytes with a FileError is a normal outcome. Any other exception leaves the
    // function and ends the run as a failure.
    layout.run();
  } catch (const platform::FileError&) {
  }
  return 0;
}
