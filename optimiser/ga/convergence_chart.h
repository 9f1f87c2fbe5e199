// The convergence chart kept beside the run files: the largest and the mean fitness of every
// generation on one numbered fitness scale, with a legend and a title naming the run, saved as
// convergence.png (drawn on the graphics screen) and convergence.svg.
#pragma once

#include <string>
#include <vector>

#include "optimiser/ga/optimiser_state.h"
#include "platform/graphics_screen.h"

namespace optimiser {

inline constexpr const char* kChartImage = "convergence.png";
inline constexpr const char* kChartDrawing = "convergence.svg";

// What the title says of the run, in UTF-8: what it optimised (the mode) and how it scored
// (the objective), each empty when unknown, and its population, 0 when unknown.
struct RunName {
  std::string optimised;
  std::string objective;
  int popsize = 0;
};

// The two title lines (UTF-8).
std::vector<std::string> chartTitle(const RunName& run, int generations);

// The chart of generations 1..generations of the tables on a white graphics screen.
void drawConvergenceChart(platform::GraphicsScreen& screen, const RunStatistics& statistics,
                          int generations, const RunName& run);

// The same chart as an SVG document (UTF-8).
std::string convergenceSvg(const RunStatistics& statistics, int generations, const RunName& run);

// Writes both files in the current directory. Throws platform::FileError.
void saveConvergenceChart(const RunStatistics& statistics, int generations, const RunName& run);

}  // namespace optimiser
