// Where the convergence chart puts things on its 640 x 480 page: the plot area, the numbered
// ticks of the generation and fitness axes, and the pixel of every generation's two values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimiser/ga/optimiser_state.h"

namespace optimiser {

struct ChartTick {
  double at;          // pixel: x on the generation axis, y on the fitness axis
  std::string label;  // ASCII
};

struct ChartPoint {
  double x = 0;
  std::optional<double> max, moy;  // y; none for a value that is not a number
};

// The page's fixed elements: the rows of the title and the legend, the axes' names, and the
// two curves with their legend's words, colour (of the graphics palette) and place.
inline constexpr int kChartTitleY = 10, kChartLegendY = 446;
inline constexpr int kChartGlyph = 8;  // the bitmap font's cell, in pixels
inline constexpr std::uint8_t kChartBlack = 0, kChartGrey = 7;
inline constexpr const char* kFitnessName = "Fitness";
inline constexpr const char* kGenerationName = "Génération";

struct ChartCurve {
  const char* name;
  std::uint8_t colour;
  int legend_x;
  std::optional<double> ChartPoint::*y;
};

struct ChartLayout {
  static constexpr int kLeft = 104, kRight = 616, kTop = 56, kBottom = 392;
  // The plot area's left edge: kLeft, or further right when the fitness axis's numbers need
  // more room before it than kLeft leaves.
  int left = kLeft;
  std::vector<ChartTick> generationTicks;
  std::vector<ChartTick> fitnessTicks;
  std::vector<ChartPoint> points;  // generations 1..n
};

inline constexpr ChartCurve kChartCurves[] = {
    {"Maximum (meilleur individu)", 4, ChartLayout::kLeft, &ChartPoint::max},  // red
    {"Moyenne de la population", 1, 376, &ChartPoint::moy},                    // blue
};

// Both curves share one fitness scale, from a round number under the smallest value to one
// over the largest, in steps of 1, 2 or 5 times a power of ten.
ChartLayout layOutChart(const RunStatistics& statistics, int generations);

}  // namespace optimiser
