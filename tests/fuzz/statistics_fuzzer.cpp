// The binary statistics file and the plot's checks of the run files: the first byte tells
// how many of the following bytes make maxgen.sga, the rest is stockage.SGA. Records read
// are written back and must read again as the same reals, and files that the plot accepts
// are drawn, as many generations as stockage.SGA holds.
#include <algorithm>

#include "fuzz_support.h"
#include "optimiser/ga/real48.h"
#include "optimiser/ga/run_statistics.h"
#include "optimiser/kovaren/convergence_plot.h"
#include "optimiser/kovaren/parameter_dialogue.h"
#include "platform/file_error.h"
#include "platform/graphics_screen.h"

namespace {

// -1 when the check refuses the files.
template <typename Check>
int Checked(Check check) {
  try {
    return check();
  } catch (const platform::FileError&) {
    return -1;
  }
}

void CheckReal48(std::string_view bytes) {
  for (std::size_t at = 0; at + 6 <= bytes.size(); at += 6) {
    optimiser::Real48 real;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 6, real.begin());
    const double value = optimiser::decodeReal48(real);
    FUZZ_CHECK(optimiser::decodeReal48(optimiser::encodeReal48(value)) == value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::EnterWorkFolder();
  const std::string_view rest = fuzz::Text(data + 1, size - 1);
  const std::size_t split = std::min<std::size_t>(data[0] % 8, rest.size());
  fuzz::WriteFile(optimiser::kMaxgenFile, rest.substr(0, split));
  const std::string_view records = rest.substr(split);
  fuzz::WriteFile(optimiser::kStatisticsRecords, records);
  CheckReal48(records);

  const int counted = Checked(optimiser::countStatisticsRecords);
  const int maxgen = Checked(optimiser::readMaxgen);
  FUZZ_CHECK(maxgen == -1 || (maxgen >= 1 && maxgen <= optimiser::kMaxGenerations));

  optimiser::RunStatistics statistics;
  const int count = optimiser::readStatisticsRecords(statistics);
  FUZZ_CHECK(count >= 0 && count <= optimiser::kMaxGenerations);
  FUZZ_CHECK(counted == -1 || count == std::min(counted, optimiser::kMaxGenerations));

  optimiser::writeStatisticsFiles(statistics, count);
  optimiser::RunStatistics again;
  FUZZ_CHECK(optimiser::readStatisticsRecords(again) == count);
  FUZZ_CHECK(again.maxTable == statistics.maxTable && again.moyTable == statistics.moyTable);

  if (maxgen != -1 && counted != -1) {
    static platform::GraphicsScreen screen;
    optimiser::drawConvergencePicture(screen, statistics, counted);
    optimiser::drawConvergenceChart(screen, statistics, counted, {});
    FUZZ_CHECK(optimiser::convergenceSvg(statistics, counted, {}).ends_with("</svg>\n"));
  }
  return 0;
}
