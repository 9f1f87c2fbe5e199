// The front's chart: its layout, its title and its drawing for the PNG image.
#include "optimiser/design/front_chart.h"

#include <algorithm>
#include <cmath>

#include "optimiser/design/front_title.h"
#include "optimiser/design/rating_text.h"
#include "optimiser/ga/chart_layout.h"
#include "optimiser/ga/chart_page.h"
#include "platform/number_format.h"
#include "platform/png_writer.h"

namespace optimiser {
namespace {

using platform::FormatTrimmed;
using platform::GraphicsScreen;

// The colours of the page: its texts, frame and ticks, the front's staircase, the Ptrans line
// and the circle round the smallest design that carries it.
struct FrontInk {
  ChartInk chart;
  std::uint8_t front, ptrans, carrying;
};
constexpr FrontInk kPaper{kPaperInk, 1, 4, 4};  // blue, red, red
// Light cyan, light red, and yellow as the list marks that design.
constexpr FrontInk kScreen{kScreenInk, 11, 12, 14};
// Texts a row of the 25-row text screen apart (480 / 25 pixels), so that a terminal that shows
// the page in braille gives each its own row.
constexpr double kTitleRow = 19.2;

// The 1, 2, 5 steps of the decades: the largest at or under v, the smallest at or over v.
double StepUnder(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * decade <= v * (1 + 1e-12)) return m * decade;
  return decade;
}
double StepOver(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * decade >= v * (1 - 1e-12)) return m * decade;
  return 10 * decade;
}

// 0.5, 20, 1000, 2e+05: short enough to stand beside the axis.
std::string TickLabel(double v) {
  if (v >= 1e5 || v < 1e-3) {
    const int exponent = static_cast<int>(std::floor(std::log10(v) + 1e-9));
    const double mantissa = v / std::pow(10.0, exponent);
    return platform::FormatFixed(mantissa, 1, 0) + "e" + std::to_string(exponent);
  }
  return FormatTrimmed(v, 3);
}

// Ticks at 1, 2 and 5 of every decade of [low, high]; only the decades when they are many.
std::vector<double> TickValues(double low, double high) {
  const bool many = std::log10(high / low) > 4;
  std::vector<double> values;
  for (double decade = std::pow(10.0, std::floor(std::log10(low))); decade <= high * 1.000001;
       decade *= 10) {
    for (double m : {1.0, 2.0, 5.0}) {
      if (many && m != 1.0) continue;
      const double v = m * decade;
      if (v >= low * 0.999999 && v <= high * 1.000001) values.push_back(v);
    }
  }
  return values;
}

}  // namespace

double FrontLayout::x(double capacity) const {
  return kLeft + (kRight - kLeft) * std::log(capacity / pMin) / std::log(pMax / pMin);
}

double FrontLayout::y(double volumeMm3) const {
  return kBottom - (kBottom - kTop) * std::log(volumeMm3 / 1000 / vMin) / std::log(vMax / vMin);
}

FrontLayout layOutFront(const FrontResult& front, double ptrans) {
  FrontLayout l;
  double pLow = ptrans > 0 ? ptrans : HUGE_VAL, pHigh = ptrans > 0 ? ptrans : 0;
  double vLow = HUGE_VAL, vHigh = 0;
  for (const FrontDesign& d : front.points) {
    if (d.capacity > 0) {
      pLow = std::min(pLow, d.capacity);
      pHigh = std::max(pHigh, d.capacity);
    }
    if (d.volume > 0) {
      vLow = std::min(vLow, d.volume / 1000);
      vHigh = std::max(vHigh, d.volume / 1000);
    }
  }
  if (!(pHigh > 0)) pLow = 1, pHigh = 10;
  if (!(vHigh > 0)) vLow = 1, vHigh = 10;
  l.pMin = StepUnder(pLow);
  l.pMax = StepOver(pHigh);
  if (l.pMax <= l.pMin) l.pMax = StepOver(l.pMin * 1.5);
  l.vMin = StepUnder(vLow);
  l.vMax = StepOver(vHigh);
  if (l.vMax <= l.vMin) l.vMax = StepOver(l.vMin * 1.5);
  for (double v : TickValues(l.pMin, l.pMax)) l.capacityTicks.push_back({l.x(v), TickLabel(v)});
  for (double v : TickValues(l.vMin, l.vMax))
    l.volumeTicks.push_back({l.y(v * 1000), TickLabel(v)});
  return l;
}

// The angles in words: the bitmap font has no glyph for α or ε.
std::vector<std::string> frontChartTitle(const SearchInput& in) {
  const gear::GearData& g = in.start;
  const int mode = g.designMode;
  const std::string materials =
      mode == 3 ? "matériaux " + FormatTrimmed(g.indicechlim1, 0) + " (pignon) et " +
                      FormatTrimmed(g.indicechlim2, 0) + " (roue)"
                : "matériaux " + std::to_string(in.space.material.first) + " à " +
                      std::to_string(in.space.material.last) + " de mat_opt.don";
  return {"Compromis volume - puissance : mode " + std::to_string(mode) + ", " +
              kDesignModeTexts[mode - 1],
          materials + ", Csecu = " + FormatTrimmed(g.Csecu, 4) +
              (in.rating == gear::RatingMethod::Iso6336B ? ", " + methodBName(in.iso6336) : ""),
          "u = " + FormatTrimmed(g.u, 4) + "  alpha = " + FormatTrimmed(g.alpha, 4) + "°  beta = " +
              FormatTrimmed(g.beta, 4) + "°  N1 = " + FormatTrimmed(g.N1, 2) + " tr/min  b ≤ " +
              FormatTrimmed(g.bmax, 2) + " mm  dw1 ≤ " + FormatTrimmed(g.d1max, 2) + " mm",
          "eps.alpha ≥ 1.2, sans interférence ni dépouille, sa ≥ sa min, jeu ≥ 0.1·mno"};
}

std::string frontChartLegend(const FrontResult& front, double ptrans) {
  std::string legend = "| Ptrans = " + FormatTrimmed(ptrans, 3) + " kW   ";
  const FrontDesign* d = smallestCarrying(front, ptrans);
  legend +=
      d ? "O plus petite conception qui la porte : " + FormatTrimmed(d->volume / 1000, 1) + " cm3"
        : "aucune conception ne la porte";
  return legend;
}

std::optional<std::string> frontChartPartial(const FrontResult& front, const SearchInput& input) {
  if (!front.stopped) return std::nullopt;
  return "Recherche " + frontStatus(front, designCount(input.space));
}

void drawFrontChart(GraphicsScreen& screen, const FrontResult& front, const SearchInput& in,
                    FrontPage page) {
  const FrontInk& ink = page == FrontPage::Paper ? kPaper : kScreen;
  const double ptrans = in.start.Ptrans;
  if (page == FrontPage::Paper)
    paintChartPage(screen);
  else
    screen.Clear();
  screen.SetColour(ink.chart.text);
  const std::vector<std::string> title = frontChartTitle(in);
  for (std::size_t i = 0; i < title.size(); ++i)
    writeChartText(screen, (GraphicsScreen::kWidth - chartTextWidth(title[i])) / 2,
                   static_cast<int>(std::lround(kTitleRow * static_cast<double>(i))) + 2, title[i]);

  const FrontLayout l = layOutFront(front, ptrans);
  constexpr int left = FrontLayout::kLeft, right = FrontLayout::kRight;
  constexpr int top = FrontLayout::kTop, bottom = FrontLayout::kBottom;
  for (const FrontTick& t : l.volumeTicks)
    drawRowTick(screen, left, right, chartPixel(t.at), t.label, ink.chart);
  for (const FrontTick& t : l.capacityTicks)
    drawColumnTick(screen, top, bottom, chartPixel(t.at), t.label, true, ink.chart);
  screen.SetColour(ink.chart.text);
  drawChartFrame(screen, left, top, right, bottom);
  writeChartText(screen, 8, top - 18, "Vol1 (cm3)");
  const std::string xName = "Puissance transmissible P = min(PadmH, PadmF) / Csecu (kW)";
  writeChartText(screen, (left + right - chartTextWidth(xName)) / 2, bottom + 22, xName);

  // The staircase: for a power between two points, the smallest volume that carries it is
  // the next point's.
  screen.SetColour(ink.front);
  for (std::size_t i = 0; i < front.points.size(); ++i) {
    const FrontDesign& d = front.points[i];
    if (!(d.capacity > 0 && d.volume > 0)) continue;
    const int x = chartPixel(l.x(d.capacity)), y = chartPixel(l.y(d.volume));
    if (i > 0 && front.points[i - 1].capacity > 0) {
      const int x0 = chartPixel(l.x(front.points[i - 1].capacity));
      const int y0 = chartPixel(l.y(front.points[i - 1].volume));
      screen.Line(x0, y0, x0, y);
      screen.Line(x0, y, x, y);
    }
    for (int dy = -1; dy <= 1; ++dy) screen.Line(x - 1, y + dy, x + 1, y + dy);
  }
  if (ptrans > 0) {
    screen.SetColour(ink.ptrans);
    const int x = chartPixel(l.x(ptrans));
    screen.Line(x, top, x, bottom);
    screen.Line(x + 1, top, x + 1, bottom);
    if (const FrontDesign* d = smallestCarrying(front, ptrans)) {
      screen.SetColour(ink.carrying);
      const int cx = chartPixel(l.x(d->capacity)), cy = chartPixel(l.y(d->volume));
      screen.Circle(cx, cy, 7);
      screen.Circle(cx, cy, 8);
    }
  }
  screen.SetColour(ink.chart.text);
  const std::string legend = frontChartLegend(front, ptrans);
  writeChartText(screen, (GraphicsScreen::kWidth - chartTextWidth(legend)) / 2, 452, legend);
  if (const std::optional<std::string> partial = frontChartPartial(front, in))
    writeChartText(screen, (GraphicsScreen::kWidth - chartTextWidth(*partial)) / 2, 466, *partial);
}

std::string frontPng(const FrontResult& front, const SearchInput& input) {
  GraphicsScreen screen;
  drawFrontChart(screen, front, input);
  return platform::EncodePng(kFrontImage, screen);
}

}  // namespace optimiser
