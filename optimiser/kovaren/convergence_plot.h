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

// The number of generation records in stockage.SGA (1..70). Throws platform::FileError when
// the file cannot be read, holds no generation or more than a run makes, or ends inside a
// record.
int countStatisticsRecords();

// Draws the curves of generations 1..maxgen of the tables, with their axes and labels.
void drawConvergencePicture(platform::GraphicsScreen& screen, const RunStatistics& statistics,
                            int maxgen);

// The chart of the run saved (convergence.png and convergence.svg) with generations
// 1..generations, the picture shown until a key is pressed; then the records of stockage.SGA
// listed in the current window, each cut to its width, a line saying how many generations
// were drawn when maxgen.sga announced another number, the files' names, and a second key
// wait.
void drawConvergence(OptimiserState& s, int generations, int announced, const RunName& run);

// The plot-only road: checks the run files, loads the statistics and draws the generations
// that stockage.SGA holds, the last save of a run, even when a later run that stopped before
// its first save left another number in maxgen.sga. Throws platform::FileError (with nothing
// drawn) when a file is missing or damaged.
void plotConvergence(OptimiserState& s, const RunName& run);

}  // namespace optimiser
