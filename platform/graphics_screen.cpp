// Drawing into the graphics screen's frame buffer.
#include "platform/graphics_screen.h"

#include <cstdlib>

#include "platform/bitmap_font.h"

namespace platform {

const std::array<Rgb, 16> kGraphicsPalette = {{
    {0x00, 0x00, 0x00},  // black
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0xAA, 0x00},  // green
    {0x00, 0xAA, 0xAA},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xAA, 0x00, 0xAA},  // magenta
    {0xAA, 0x55, 0x00},  // brown
    {0xAA, 0xAA, 0xAA},  // light grey
    {0x55, 0x55, 0x55},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x55, 0xFF, 0x55},  // light green
    {0x55, 0xFF, 0xFF},  // light cyan
    {0xFF, 0x55, 0x55},  // light red
    {0xFF, 0x55, 0xFF},  // light magenta
    {0xFF, 0xFF, 0x55},  // yellow
    {0xFF, 0xFF, 0xFF},  // white
}};

void GraphicsScreen::Clear() {
  const std::size_t size = static_cast<std::size_t>(kWidth) * kHeight;
  pixels_.assign(size, 0);
  shapes_.assign(size, 0);
  strokes_.assign(size, 0);
  texts_.clear();
  stroke_ = 0;
}

void GraphicsScreen::Plot(int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  const std::size_t i = Index(x, y);
  pixels_[i] = colour_;
  shapes_[i] = colour_;
  strokes_[i] = stroke_;
}

// Bresenham's line: every step moves one pixel along the longer axis.
void GraphicsScreen::Line(int x0, int y0, int x1, int y1) {
  ++stroke_;
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// The midpoint circle: one octant computed, the other seven by symmetry.
void GraphicsScreen::Circle(int cx, int cy, int radius) {
  ++stroke_;
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    for (auto [px, py] :
         {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
      Plot(cx + px, cy + py);
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

void GraphicsScreen::Text(int x, int y, const std::string& cp437) {
  texts_.push_back({x, y, colour_, cp437});
  for (std::size_t n = 0; n < cp437.size(); ++n) {
    const Glyph& glyph = GlyphOf(static_cast<std::uint8_t>(cp437[n]));
    const int left = x + 8 * static_cast<int>(n);
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        const int px = left + col, py = y + row;
        if ((glyph[row] & (0x80 >> col)) && px >= 0 && py >= 0 && px < kWidth && py < kHeight)
          pixels_[Index(px, py)] = colour_;
      }
  }
}

}  // namespace platform
