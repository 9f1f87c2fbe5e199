// The statistics files of a run: the readable stock.sga and the binary stockage.SGA of 12-byte
// records (largest and mean fitness of a generation as two 6-byte reals) that the plot reads.
#pragma once

#include <string>

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

inline constexpr const char* kStatisticsText = "stock.sga";
inline constexpr const char* kStatisticsRecords = "stockage.SGA";
inline constexpr int kRecordSize = 12;

// The generation after whose report the statistics are saved once on the way: a fifth of the
// run, to the nearest generation (0, no save, for runs of 1 or 2 generations).
int intermediateSaveGeneration(int maxgen);

// The text line of generation g in stock.sga, line end included.
std::string statisticsLine(const RunStatistics& statistics, int g);

// Writes both files anew for generations 1..maxgen; record 0 is zeros. Throws
// platform::FileError.
void writeStatisticsFiles(const RunStatistics& statistics, int maxgen);

// Reads stockage.SGA from record 1 to its end (70 records at most) into maxTable and
// moyTable; returns the number of records read. Throws platform::FileError.
int readStatisticsRecords(RunStatistics& statistics);

// The plot's loading step: clears the window and reads the records.
int loadStatistics(RunStatistics& statistics);

}  // namespace optimiser
