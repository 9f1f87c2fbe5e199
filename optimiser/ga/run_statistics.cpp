// Writing and reading the run's statistics files.
#include "optimiser/ga/run_statistics.h"

#include <algorithm>
#include <cmath>

#include "optimiser/ga/real48.h"
#include "platform/console.h"
#include "platform/number_format.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

void appendReal48(std::string& bytes, double value) {
  for (std::uint8_t b : encodeReal48(value)) bytes += static_cast<char>(b);
}

// The caller must ensure that six bytes are available from offset.
double real48At(const std::string& bytes, std::size_t offset) {
  Real48 real;
  for (std::size_t i = 0; i < real.size(); ++i)
    real[i] = static_cast<std::uint8_t>(bytes[offset + i]);
  return decodeReal48(real);
}

}  // namespace

int intermediateSaveGeneration(int maxgen) {
  // A fifth of a whole number never ends in exactly one half, so no tie arises.
  return static_cast<int>(std::lround(0.2 * maxgen));
}

std::string statisticsLine(const RunStatistics& statistics, int g) {
  // Built by appending: the chained operator+ draws a false -Wrestrict alarm from g++ 12.
  std::string line = "g";
  line += std::to_string(g);
  line += "~max";
  line += platform::FormatExponent(statistics.maxTable[g]);
  line += "~moy";
  line += platform::FormatExponent(statistics.moyTable[g]);
  line += "~";
  line += statistics.bestStrings[g];
  line += "\r\n";
  return line;
}

// In the save on the way, generations not yet reached are written too, with whatever the tables
// hold for them.
void writeStatisticsFiles(const RunStatistics& statistics, int maxgen) {
  std::string text;
  // The blank record 0 places generation g at byte g * 12, the offset the reader computes.
  std::string records(kRecordSize, '\0');
  for (int g = 1; g <= maxgen; ++g) {
    text += statisticsLine(statistics, g);
    appendReal48(records, statistics.maxTable[g]);
    appendReal48(records, statistics.moyTable[g]);
  }
  platform::WriteTextFile(kStatisticsText, text);
  platform::WriteTextFile(kStatisticsRecords, records);
}

// Only the two fitness tables are filled. bestStrings, and table entries beyond the returned
// count, keep their earlier contents.
int readStatisticsRecords(RunStatistics& statistics) {
  const std::string bytes = platform::ReadTextFile(kStatisticsRecords);
  // Division drops an incomplete last record, and record 0 is not counted: 132 bytes make 11
  // records, hence 10 generations. An empty file gives -1, which the clamp turns into 0.
  const int records = static_cast<int>(bytes.size() / kRecordSize) - 1;
  const int count = std::clamp(records, 0, kMaxGenerations);
  for (int g = 1; g <= count; ++g) {
    const std::size_t offset = static_cast<std::size_t>(g) * kRecordSize;
    statistics.maxTable[g] = real48At(bytes, offset);
    // The mean follows the six bytes of the largest fitness.
    statistics.moyTable[g] = real48At(bytes, offset + 6);
  }
  return count;
}

int loadStatistics(RunStatistics& statistics) {
  platform::ClearWindow();
  return readStatisticsRecords(statistics);
}

}  // namespace optimiser
