// The convergence plot of the last run: the mean and the largest fitness of each of its last
// 35 generations drawn on the graphics screen from stockage.SGA and maxgen.sga, the chart of
// all its generations saved beside it, then the stored statistics listed as text.
#pragma once

#include "optimiser/ga/convergence_chart.h"
#include "optimiser/ga/optimiser_state.h"
#include "platform/graphics_screen.h"

namespace optimiser {

// The number of generations in maxgen.sga (1..70). Throws platform::FileError when the file
// cannot be read or holds no such number.
int readMaxgen();

// The number of generation records in stockage.SGA. Throws platform::FileError when the file
// cannot be read, holds no generation or ends inside a record.
int countStatisticsRecords();

// Draws the curves of generations 1..maxgen of the tables, with their axes and labels.
void drawConvergencePicture(platform::GraphicsScreen& screen, const RunStatistics& statistics,
                            int maxgen);

// The chart of the run saved (convergence.png and convergence.svg), the picture shown until a
// key is pressed; then the records of stockage.SGA listed in the current window, each cut to
// its width, the files' names, and a second key wait.
void drawConvergence(OptimiserState& s, int maxgen, const RunName& run);

// The plot-only road: checks that the run files agree, loads the statistics, draws them.
// Throws platform::FileError (with nothing drawn) when they are missing or disagree.
void plotConvergence(OptimiserState& s, const RunName& run);

}  // namespace optimiser
