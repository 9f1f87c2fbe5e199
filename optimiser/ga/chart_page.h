// What the charts drawn on the graphics screen share: their white page, their texts (given in
// UTF-8, drawn in code page 437), their pixels and the frame of their plot area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "optimiser/ga/chart_layout.h"
#include "platform/graphics_screen.h"

namespace optimiser {

// The colours of a chart's texts, tick marks and frame, and of its grid lines: black and grey on
// the white page of the files; white without a grid on the black screen of a terminal, where a
// braille picture sets a dot wherever a line passes, so that grid lines would bury the curves.
struct ChartInk {
  std::uint8_t text;
  std::optional<std::uint8_t> grid;
};
inline constexpr ChartInk kPaperInk{kChartBlack, kChartGrey};
inline constexpr ChartInk kScreenInk{15, std::nullopt};

// The nearest pixel.
int chartPixel(double v);

// The width of a text in the bitmap font, in pixels.
int chartTextWidth(const std::string& utf8);

void writeChartText(platform::GraphicsScreen& screen, int x, int y, const std::string& utf8);

// The screen cleared to a white page.
void paintChartPage(platform::GraphicsScreen& screen);

// A numbered tick of the vertical axis at row y: a grid line across the plot area, a mark left
// of the axis and the number (ASCII) before it.
void drawRowTick(platform::GraphicsScreen& screen, int left, int right, int y,
                 const std::string& label, const ChartInk& ink = kPaperInk);

// A numbered tick of the horizontal axis at column x: with grid a grid line up the plot area,
// then a mark under the axis and the number (ASCII) centred under it.
void drawColumnTick(platform::GraphicsScreen& screen, int top, int bottom, int x,
                    const std::string& label, bool grid, const ChartInk& ink = kPaperInk);

// The four sides of the plot area, in the current colour.
void drawChartFrame(platform::GraphicsScreen& screen, int left, int top, int right, int bottom);

}  // namespace optimiser
