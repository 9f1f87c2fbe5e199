// The convergence plot of the last run: the mean and the largest fitness of each of its last
// 35 generations drawn on the graphics screen from stockage.SGA and maxgen.sga, saved as
// convergence.png, then the stored statistics listed as text.
#pragma once

#include "optimiser/ga/optimiser_state.h"
#include "platform/graphics_screen.h"

namespace optimiser {

inline constexpr const char* kPlotImage = "convergence.png";

// The number of generations in maxgen.sga (1..70). Throws platform::FileError when the file
// cannot be read or holds no such number.
int readMaxgen();

// The number of generation records in stockage.SGA. Throws platform::FileError when the file
// cannot be read, holds no generation or ends inside a record.
int countStatisticsRecords();

// Draws the curves of generations 1..maxgen of the tables, with their axes and labels.
void drawConvergencePicture(platform::GraphicsScreen& screen, const RunStatistics& statistics,
                            int maxgen);

// The picture, saved as convergence.png and shown until a key is pressed; then the records
// of stockage.SGA listed in the current window, the image's name, and a second key wait.
void drawConvergence(OptimiserState& s, int maxgen);

// The plot-only road: checks that the run files agree, loads the statistics, draws them.
// Throws platform::FileError (with nothing drawn) when they are missing or disagree.
void plotConvergence(OptimiserState& s);

}  // namespace optimiser
