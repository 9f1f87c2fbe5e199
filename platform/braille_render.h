// The graphics screen shown on a text terminal: each character cell holds a Unicode braille
// pattern of 2 x 4 dots in the colour of the line drawn last there, and the texts are
// written as text at the nearest cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"

namespace platform {

struct BrailleCell {
  char32_t glyph = U' ';
  std::uint8_t colour = 0;  // 0 for a blank cell
};

// cols x rows cells, row by row.
struct BrailleImage {
  int cols = 0, rows = 0;
  std::vector<BrailleCell> cells;
  const BrailleCell& At(int col, int row) const { return cells[row * cols + col]; }
};

// Each dot covers its share of the 640 x 480 pixels and is set when any line or circle
// passes there. Texts go over the dots.
BrailleImage RenderBraille(const GraphicsScreen& picture, int cols, int rows);

// The image as UTF-8 lines, trailing blanks removed, each ended by a line feed.
std::string BrailleText(const BrailleImage& image);

}  // namespace platform
