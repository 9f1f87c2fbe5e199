// The convergence chart: its title, its drawing for the PNG image and its SVG document.
#include "optimiser/ga/convergence_chart.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "optimiser/ga/chart_layout.h"
#include "platform/cp437.h"
#include "platform/png_writer.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

using platform::GraphicsScreen;

constexpr std::uint8_t kBlack = 0, kBlue = 1, kRed = 4, kGrey = 7, kWhite = 15;
constexpr int kGlyph = 8;  // the bitmap font's cell, in pixels
constexpr int kTitleY = 10, kLegendY = 446;
constexpr const char* kFitnessName = "Fitness";
constexpr const char* kGenerationName = "Génération";

// The two curves: the legend's words, colour and place, and which value each point takes.
struct Curve {
  const char* name;
  std::uint8_t colour;
  int legend_x;
  std::optional<double> ChartPoint::*y;
};
constexpr Curve kCurves[] = {
    {"Maximum (meilleur individu)", kRed, ChartLayout::kLeft, &ChartPoint::max},
    {"Moyenne de la population", kBlue, 376, &ChartPoint::moy},
};

int Pixel(double v) { return static_cast<int>(std::lround(v)); }

int TextWidth(const std::string& utf8) {
  return kGlyph * static_cast<int>(platform::Cp437FromUtf8(utf8).size());
}

void Write(GraphicsScreen& screen, int x, int y, const std::string& utf8) {
  screen.Text(x, y, platform::Cp437FromUtf8(utf8));
}

// The maximum's points are squares, the mean's circles, so that the curves part in grey too.
void Marker(GraphicsScreen& screen, const Curve& curve, int x, int y) {
  if (curve.y == &ChartPoint::max) {
    for (int dy = -1; dy <= 1; ++dy) screen.Line(x - 1, y + dy, x + 1, y + dy);
  } else {
    screen.Circle(x, y, 2);
  }
}

// Two pixels thick; a value that is not a number leaves a gap.
void DrawCurve(GraphicsScreen& screen, const ChartLayout& layout, const Curve& curve) {
  screen.SetColour(curve.colour);
  const std::vector<ChartPoint>& points = layout.points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<double>& y = points[i].*curve.y;
    if (!y) continue;
    if (i + 1 < points.size() && points[i + 1].*curve.y) {
      const int x0 = Pixel(points[i].x), x1 = Pixel(points[i + 1].x);
      const int y0 = Pixel(*y), y1 = Pixel(*(points[i + 1].*curve.y));
      screen.Line(x0, y0, x1, y1);
      screen.Line(x0, y0 + 1, x1, y1 + 1);
    }
    Marker(screen, curve, Pixel(points[i].x), Pixel(*y));
  }
}

void DrawAxes(GraphicsScreen& screen, const ChartLayout& layout) {
  constexpr int left = ChartLayout::kLeft, right = ChartLayout::kRight;
  constexpr int top = ChartLayout::kTop, bottom = ChartLayout::kBottom;
  for (const ChartTick& tick : layout.fitnessTicks) {
    const int y = Pixel(tick.at);
    screen.SetColour(kGrey);
    screen.Line(left, y, right, y);
    screen.SetColour(kBlack);
    screen.Line(left - 4, y, left, y);
    screen.Text(left - 6 - TextWidth(tick.label), y - kGlyph / 2, tick.label);
  }
  for (const ChartTick& tick : layout.generationTicks) {
    const int x = Pixel(tick.at);
    screen.SetColour(kBlack);
    screen.Line(x, bottom, x, bottom + 4);
    screen.Text(x - TextWidth(tick.label) / 2, bottom + 8, tick.label);
  }
  screen.SetColour(kBlack);
  screen.Line(left, top, right, top);
  screen.Line(left, bottom, right, bottom);
  screen.Line(left, top, left, bottom);
  screen.Line(right, top, right, bottom);
  Write(screen, left - 6 - TextWidth(kFitnessName) / 2, top - 18, kFitnessName);
  Write(screen, (left + right - TextWidth(kGenerationName)) / 2, bottom + 24, kGenerationName);
}

void DrawLegend(GraphicsScreen& screen) {
  for (const Curve& curve : kCurves) {
    screen.SetColour(curve.colour);
    const int y = kLegendY + kGlyph / 2;
    screen.Line(curve.legend_x, y, curve.legend_x + 24, y);
    screen.Line(curve.legend_x, y + 1, curve.legend_x + 24, y + 1);
    Marker(screen, curve, curve.legend_x + 12, y);
    screen.SetColour(kBlack);
    Write(screen, curve.legend_x + 32, kLegendY, curve.name);
  }
}

// Text for an SVG document: the five characters XML reserves escaped.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Number(double v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, std::round(v * 10) / 10);
  return std::string(text, end.ptr);
}

std::string Colour(std::uint8_t colour) {
  const platform::Rgb rgb = platform::kGraphicsPalette[colour];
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
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\">" +
         Escaped(utf8) + "</text>\n";
}

// One polyline for each run of points with values.
std::string SvgCurve(const ChartLayout& layout, const Curve& curve) {
  std::string svg, run;
  auto flush = [&] {
    if (!run.empty())
      svg += "<polyline fill=\"none\" stroke=\"" + Colour(curve.colour) +
             "\" stroke-width=\"2\" points=\"" + run + "\"/>\n";
    run.clear();
  };
  for (const ChartPoint& point : layout.points) {
    const std::optional<double>& y = point.*curve.y;
    if (!y) {
      flush();
      continue;
    }
    if (!run.empty()) run += ' ';
    run += Number(point.x) + "," + Number(*y);
  }
  flush();
  return svg;
}

}  // namespace

std::vector<std::string> chartTitle(const RunName& run, int generations) {
  std::string second;
  auto add = [&](const std::string& part) {
    if (part.empty()) return;
    if (!second.empty()) second += " - ";
    second += part;
  };
  add(run.objective);
  if (run.popsize > 0) add("population " + std::to_string(run.popsize));
  add(std::to_string(generations) + (generations == 1 ? " génération" : " générations"));
  return {run.optimised.empty() ? "Convergence de la dernière course"
                                : "Convergence - " + run.optimised,
          second};
}

void drawConvergenceChart(GraphicsScreen& screen, const RunStatistics& statistics, int generations,
                          const RunName& run) {
  screen.Clear();
  screen.SetColour(kWhite);
  for (int y = 0; y < GraphicsScreen::kHeight; ++y)
    screen.Line(0, y, GraphicsScreen::kWidth - 1, y);
  screen.SetColour(kBlack);
  const std::vector<std::string> title = chartTitle(run, generations);
  for (std::size_t i = 0; i < title.size(); ++i)
    Write(screen, (GraphicsScreen::kWidth - TextWidth(title[i])) / 2,
          kTitleY + 14 * static_cast<int>(i), title[i]);
  const ChartLayout layout = layOutChart(statistics, generations);
  DrawAxes(screen, layout);
  for (const Curve& curve : kCurves) DrawCurve(screen, layout, curve);
  DrawLegend(screen);
}

std::string convergenceSvg(const RunStatistics& statistics, int generations, const RunName& run) {
  constexpr int left = ChartLayout::kLeft, right = ChartLayout::kRight;
  constexpr int top = ChartLayout::kTop, bottom = ChartLayout::kBottom;
  const std::vector<std::string> title = chartTitle(run, generations);
  const ChartLayout layout = layOutChart(statistics, generations);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" "
      "viewBox=\"0 0 640 480\" font-family=\"monospace\" font-size=\"12\">\n"
      "<title>" +
      Escaped(title[0] + " (" + title[1] + ")") +
      "</title>\n"
      "<rect width=\"640\" height=\"480\" fill=\"white\"/>\n";
  for (std::size_t i = 0; i < title.size(); ++i)
    svg += SvgText(320, kTitleY + 10 + 16 * static_cast<double>(i), title[i], "middle");
  std::string grid, ticks;
  for (const ChartTick& tick : layout.fitnessTicks) {
    grid += MoveTo(left, tick.at);
    grid += 'H';
    grid += std::to_string(right);
    ticks += MoveTo(left - 4, tick.at);
    ticks += "h4";
    svg += SvgText(left - 6, tick.at + 4, tick.label, "end");
  }
  for (const ChartTick& tick : layout.generationTicks) {
    ticks += MoveTo(tick.at, bottom);
    ticks += "v4";
    svg += SvgText(tick.at, bottom + 16, tick.label, "middle");
  }
  svg += "<path d=\"" + grid + "\" stroke=\"" + Colour(kGrey) + "\"/>\n";
  svg += "<path d=\"" + ticks + "\" stroke=\"black\"/>\n";
  svg += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
         std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) +
         "\" fill=\"none\" stroke=\"black\"/>\n";
  svg += SvgText(left - 6, top - 10, kFitnessName, "middle");
  svg += SvgText((left + right) / 2.0, bottom + 32, kGenerationName, "middle");
  for (const Curve& curve : kCurves) {
    svg += SvgCurve(layout, curve);
    const double y = kLegendY + kGlyph / 2;
    svg += "<path d=\"M" + std::to_string(curve.legend_x) + " " + Number(y) + "h24\" stroke=\"" +
           Colour(curve.colour) + "\" stroke-width=\"2\"/>\n";
    svg += SvgText(curve.legend_x + 32, y + 4, curve.name, "start");
  }
  return svg + "</svg>\n";
}

void saveConvergenceChart(const RunStatistics& statistics, int generations, const RunName& run) {
  GraphicsScreen screen;
  drawConvergenceChart(screen, statistics, generations, run);
  platform::WritePng(kChartImage, screen);
  platform::WriteTextFile(kChartDrawing, convergenceSvg(statistics, generations, run));
}

}  // namespace optimiser
