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

// The four sides of the plot area, in the current colour.
void drawChartFrame(platform::GraphicsScreen& screen, int left, int top, int right, int bottom);

}  // namespace optimiser
