// The page, texts and frame of the charts.
#include "optimiser/ga/chart_page.h"

#include <cmath>

#include "optimiser/ga/chart_layout.h"
#include "platform/cp437.h"

namespace optimiser {

// Halves round away from zero, so 56.5 becomes 57. The value must be finite and fit an int; curve
// points with no value have to be skipped before they get here.
int chartPixel(double v) { return static_cast<int>(std::lround(v)); }

int chartTextWidth(const std::string& utf8) {
  // Counted after conversion to code page 437, where a character is one byte: "Génération" is 12
  // bytes in UTF-8 but 10 glyphs, so 80 pixels.
  return kChartGlyph * static_cast<int>(platform::Cp437FromUtf8(utf8).size());
}

void writeChartText(platform::GraphicsScreen& screen, int x, int y, const std::string& utf8) {
  screen.Text(x, y, platform::Cp437FromUtf8(utf8));
}

void paintChartPage(platform::GraphicsScreen& screen) {
  constexpr std::uint8_t kWhite = 15;
  screen.Clear();
  screen.SetColour(kWhite);
  // The colour is still white after these rows, so a caller must set its own before drawing.
  for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y)
    screen.Line(0, y, platform::GraphicsScreen::kWidth - 1, y);
}

void drawRowTick(platform::GraphicsScreen& screen, int left, int right, int y,
                 const std::string& label, const ChartInk& ink) {
  // The grid line comes first, so that the mark drawn after it keeps the text colour at the pixel
  // they share, x = left.
  if (ink.grid) {
    screen.SetColour(*ink.grid);
    screen.Line(left, y, right, y);
  }
  screen.SetColour(ink.text);
  screen.Line(left - 4, y, left, y);
  // Right-aligned 6 pixels before the axis, 2 clear of the mark: "0.5" is 24 wide and starts at 74
  // when left is 104.
  screen.Text(left - 6 - chartTextWidth(label), y - kChartGlyph / 2, label);
}

void drawColumnTick(platform::GraphicsScreen& screen, int top, int bottom, int x,
                    const std::string& label, bool grid, const ChartInk& ink) {
  if (grid && ink.grid) {
    screen.SetColour(*ink.grid);
    screen.Line(x, top, x, bottom);
  }
  screen.SetColour(ink.text);
  screen.Line(x, bottom, x, bottom + 4);
  screen.Text(x - chartTextWidth(label) / 2, bottom + 8, label);
}

void drawChartFrame(platform::GraphicsScreen& screen, int left, int top, int right, int bottom) {
  screen.Line(left, top, right, top);
  screen.Line(left, bottom, right, bottom);
  screen.Line(left, top, left, bottom);
  screen.Line(right, top, right, bottom);
}

}  // namespace optimiser
