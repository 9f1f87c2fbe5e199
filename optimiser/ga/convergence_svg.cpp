// The convergence chart as an SVG document: the same page as the PNG image, drawn by the
// viewer at any size.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "optimiser/ga/chart_layout.h"
#include "optimiser/ga/convergence_chart.h"
#include "optimiser/ga/svg_text.h"
#include "platform/graphics_screen.h"

namespace optimiser {
namespace {

std::string Number(double v) {
  char text[32];
  // Rounded to tenths, then written in the shortest form that reads back the same: 56.25 gives
  // "56.3" and 104 gives "104". to_chars ignores the locale, so the decimal sign stays a point, as
  // SVG needs.
  const auto end = std::to_chars(text, text + sizeof text, std::round(v * 10) / 10);
  return std::string(text, end.ptr);
}

std::string Colour(std::uint8_t colour) {
  const platform::Rgb rgb = platform::kGraphicsPalette[colour];
  // Room for the #, six hexadecimal digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

// "M104 56.5": a path's move to a point. Built by appending: g++ 12 warns falsely of overlapping
// copies in a chain of operator+ that starts with a literal.
std::string MoveTo(double x, double y) {
  std::string move = "M";
  move += Number(x);
  move += ' ';
  move += Number(y);
  return move;
}

std::string SvgText(double x, double y, const std::string& utf8, const char* anchor) {
  // y is the baseline of the text, not its top as on the bitmap screen, and anchor says which part
  // of the text sits at x: "start", "middle" or "end". Only the words are escaped; anchor goes in
  // as it stands.
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\">" +
         svgEscaped(utf8) + "</text>\n";
}

// One polyline for each run of points with values.
std::string SvgCurve(const ChartLayout& layout, const ChartCurve& curve) {
  std::string svg, run;
  // Ends the current run and starts an empty one. An empty run writes nothing, so leading or
  // neighbouring gaps leave no empty polyline behind.
  auto flush = [&] {
    if (!run.empty())
      svg += "<polyline fill=\"none\" stroke=\"" + Colour(curve.colour) +
             "\" stroke-width=\"2\" points=\"" + run + "\"/>\n";
    run.clear();
  };
  for (const ChartPoint& point : layout.points) {
    const std::optional<double>& y = point.*curve.y;
    // A missing value splits the curve: with values at generations 1, 2, 4 and 5, the points 1-2
    // and 4-5 become two polylines and nothing bridges 3.
    if (!y) {
      flush();
      continue;
    }
    if (!run.empty()) run += ' ';
    run += Number(point.x) + "," + Number(*y);
  }
  // The last run has no gap after it to close it; without this call it would be lost.
  flush();
  return svg;
}

}  // namespace

std::string convergenceSvg(const RunStatistics& statistics, int generations, const RunName& run) {
  const std::vector<std::string> title = chartTitle(run, generations);
  const ChartLayout layout = layOutChart(statistics, generations);
  const int left = layout.left, right = ChartLayout::kRight;
  constexpr int top = ChartLayout::kTop, bottom = ChartLayout::kBottom;
  // The viewBox keeps the 640 x 480 coordinates of the page, so positions from layOutChart are
  // used unchanged whatever size the viewer shows.
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" "
      "viewBox=\"0 0 640 480\" font-family=\"monospace\" font-size=\"12\">\n"
      "<title>" +
      svgEscaped(title[0] + " (" + title[1] + ")") +
      "</title>\n"
      "<rect width=\"640\" height=\"480\" fill=\"white\"/>\n";
  for (std::size_t i = 0; i < title.size(); ++i)
    svg += SvgText(320, kChartTitleY + 10 + 16 * static_cast<double>(i), title[i], "middle");
  // Lines are collected as path data, so that the whole grid is one path and all the marks
  // another, while the labels go straight into svg. With left at 104, a fitness tick at 224 adds
  // "M104 224H616" to the grid and "M100 224h4" to the marks; H takes an absolute x, h a distance.
  std::string grid, ticks;
  for (const ChartTick& tick : layout.fitnessTicks) {
    grid += MoveTo(left, tick.at);
    grid += 'H';
    grid += std::to_string(right);
    ticks += MoveTo(left - 4, tick.at);
    ticks += "h4";
    // The baseline is 4 below the tick so that the digits stand about level with it.
    svg += SvgText(left - 6, tick.at + 4, tick.label, "end");
  }
  for (const ChartTick& tick : layout.generationTicks) {
    ticks += MoveTo(tick.at, bottom);
    ticks += "v4";
    svg += SvgText(tick.at, bottom + 16, tick.label, "middle");
  }
  // SVG paints in document order: the grid has to precede the marks, the frame and the curves, or
  // it would cross over them.
  svg += "<path d=\"" + grid + "\" stroke=\"" + Colour(kChartGrey) + "\"/>\n";
  svg += "<path d=\"" + ticks + "\" stroke=\"black\"/>\n";
  svg += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
         std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) +
         "\" fill=\"none\" stroke=\"black\"/>\n";
  svg += SvgText(left - 6, top - 10, kFitnessName, "middle");
  // Dividing by 2.0 keeps the half when left is odd: 105 + 616 gives 360.5.
  svg += SvgText((left + right) / 2.0, bottom + 32, kGenerationName, "middle");
  for (const ChartCurve& curve : kChartCurves) {
    svg += SvgCurve(layout, curve);
    // The same row as in the PNG legend, 446 + 4 = 450; the words' baseline is 4 lower.
    const double y = kChartLegendY + kChartGlyph / 2;
    svg += "<path d=\"M" + std::to_string(curve.legend_x) + " " + Number(y) + "h24\" stroke=\"" +
           Colour(curve.colour) + "\" stroke-width=\"2\"/>\n";
    svg += SvgText(curve.legend_x + 32, y + 4, curve.name, "start");
  }
  return svg + "</svg>\n";
}

}  // namespace optimiser
