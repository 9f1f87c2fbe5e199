// The convergence chart: its title, its drawing for the PNG image, and both files saved.
#include "optimiser/ga/convergence_chart.h"

#include <cmath>

#include "optimiser/ga/chart_layout.h"
#include "optimiser/ga/chart_page.h"
#include "platform/png_writer.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

using platform::GraphicsScreen;

// The maximum's points are squares, the mean's circles, so that the curves part in grey too.
void Marker(GraphicsScreen& screen, const ChartCurve& curve, int x, int y) {
  // The curve is recognised by the member it reads, not by its name or colour; a curve reading
  // another member than max gets the circle.
  if (curve.y == &ChartPoint::max) {
    for (int dy = -1; dy <= 1; ++dy) screen.Line(x - 1, y + dy, x + 1, y + dy);
  } else {
    screen.Circle(x, y, 2);
  }
}

// Two pixels thick; a value that is not a number leaves a gap.
void DrawCurve(GraphicsScreen& screen, const ChartLayout& layout, const ChartCurve& curve) {
  screen.SetColour(curve.colour);
  const std::vector<ChartPoint>& points = layout.points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<double>& y = points[i].*curve.y;
    if (!y) continue;
    // A segment needs a value at both ends, while the marker below needs only its own. With values
    // at generations 1, 2 and 4 but none at 3, one segment joins 1 to 2 and generation 4 stands as
    // a lone marker.
    if (i + 1 < points.size() && points[i + 1].*curve.y) {
      const int x0 = chartPixel(points[i].x), x1 = chartPixel(points[i + 1].x);
      const int y0 = chartPixel(*y), y1 = chartPixel(*(points[i + 1].*curve.y));
      screen.Line(x0, y0, x1, y1);
      screen.Line(x0, y0 + 1, x1, y1 + 1);
    }
    Marker(screen, curve, chartPixel(points[i].x), chartPixel(*y));
  }
}

void DrawAxes(GraphicsScreen& screen, const ChartLayout& layout) {
  const int left = layout.left, right = ChartLayout::kRight;
  constexpr int top = ChartLayout::kTop, bottom = ChartLayout::kBottom;
  // Ticks go before the frame: a grey grid line that falls on the top or bottom edge is then
  // covered by the black side.
  for (const ChartTick& tick : layout.fitnessTicks)
    drawRowTick(screen, left, right, chartPixel(tick.at), tick.label);
  for (const ChartTick& tick : layout.generationTicks)
    drawColumnTick(screen, top, bottom, chartPixel(tick.at), tick.label, false);
  // drawChartFrame and writeChartText set no colour themselves, so black is chosen here for the
  // frame and both axis names.
  screen.SetColour(kChartBlack);
  drawChartFrame(screen, left, top, right, bottom);
  // Centred on x = left - 6, where the tick numbers end: the name is 56 pixels wide and starts at
  // 70 when left is 104.
  writeChartText(screen, left - 6 - chartTextWidth(kFitnessName) / 2, top - 18, kFitnessName);
  // Centred under the plot area, whose middle moves with layout.left: (104 + 616 - 80) / 2 puts
  // the 80 pixel name at 320, around the middle 360.
  writeChartText(screen, (left + right - chartTextWidth(kGenerationName)) / 2, bottom + 24,
                 kGenerationName);
}

void DrawLegend(GraphicsScreen& screen) {
  for (const ChartCurve& curve : kChartCurves) {
    screen.SetColour(curve.colour);
    // The sample line runs through the middle of the text's 8 pixel cell: 446 + 4 gives rows 450
    // and 451, with the marker halfway along its 24 pixels.
    const int y = kChartLegendY + kChartGlyph / 2;
    screen.Line(curve.legend_x, y, curve.legend_x + 24, y);
    screen.Line(curve.legend_x, y + 1, curve.legend_x + 24, y + 1);
    Marker(screen, curve, curve.legend_x + 12, y);
    // Only the sample has the curve's colour; the words are black, and the next turn of the loop
    // sets its own colour again.
    screen.SetColour(kChartBlack);
    writeChartText(screen, curve.legend_x + 32, kChartLegendY, curve.name);
  }
}

}  // namespace

std::vector<std::string> chartTitle(const RunName& run, int generations) {
  std::string second;
  // The separator is put only between parts that are there: with no objective, a population of 50
  // and one generation the line reads "population 50 - 1 génération".
  auto add = [&](const std::string& part) {
    if (part.empty()) return;
    if (!second.empty()) second += " - ";
    second += part;
  };
  add(run.objective);
  if (run.popsize > 0) add("population " + std::to_string(run.popsize));
  add(std::to_string(generations) + (generations == 1 ? " génération" : " générations"));
  // Exactly two lines are returned, and the second is never empty because the generation count is
  // added unconditionally. convergenceSvg relies on this when it reads title[0] and title[1].
  return {run.optimised.empty() ? "Convergence de la dernière course"
                                : "Convergence - " + run.optimised,
          second};
}

void drawConvergenceChart(GraphicsScreen& screen, const RunStatistics& statistics, int generations,
                          const RunName& run) {
  paintChartPage(screen);
  screen.SetColour(kChartBlack);
  const std::vector<std::string> title = chartTitle(run, generations);
  for (std::size_t i = 0; i < title.size(); ++i)
    writeChartText(screen, (GraphicsScreen::kWidth - chartTextWidth(title[i])) / 2,
                   kChartTitleY + 14 * static_cast<int>(i), title[i]);
  const ChartLayout layout = layOutChart(statistics, generations);
  DrawAxes(screen, layout);
  // The curves follow the axes so that they lie over the grid. Where they meet, the mean, second
  // in kChartCurves, covers the maximum.
  for (const ChartCurve& curve : kChartCurves) DrawCurve(screen, layout, curve);
  DrawLegend(screen);
}

void saveConvergenceChart(const RunStatistics& statistics, int generations, const RunName& run) {
  GraphicsScreen screen;
  drawConvergenceChart(screen, statistics, generations, run);
  // The image is written before the drawing: if the second write throws, convergence.png has
  // already been replaced and convergence.svg may not match it.
  platform::WritePng(kChartImage, screen);
  platform::WriteTextFile(kChartDrawing, convergenceSvg(statistics, generations, run));
}

}  // namespace optimiser
