// What the charts drawn on the graphics screen share: their white page, their texts (given in
// UTF-8, drawn in code page 437), their pixels and the frame of their plot area.
#pragma once

#include <string>

#include "platform/graphics_screen.h"

namespace optimiser {

// The nearest pixel.
int chartPixel(double v);

// The width of a text in the bitmap font, in pixels.
int chartTextWidth(const std::string& utf8);

void writeChartText(platform::GraphicsScreen& screen, int x, int y, const std::string& utf8);

// The screen cleared to a white page.
void paintChartPage(platform::GraphicsScreen& screen);

// A numbered tick of the vertical axis at row y: a grey line across the plot area, a black
// mark left of the axis and the number (ASCII) before it.
void drawRowTick(platform::GraphicsScreen& screen, int left, int right, int y,
                 const std::string& label);

// A numbered tick of the horizontal axis at column x: with grid a grey line up the plot area,
// then a black mark under the axis and the number (ASCII) centred under it.
void drawColumnTick(platform::GraphicsScreen& screen, int top, int bottom, int x,
                    const std::string& label, bool grid);

// The four sides of the plot area, in the current colour.
void drawChartFrame(platform::GraphicsScreen& screen, int left, int top, int right, int bottom);

}  // namespace optimiser
