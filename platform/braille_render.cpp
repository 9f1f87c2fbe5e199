// Turning the graphics screen into braille cells and texts.
#include "platform/braille_render.h"

#include "platform/cp437.h"

namespace platform {
namespace {

// Bit of each dot of a braille cell, by dot row (0..3) and column (0..1).
constexpr std::uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
constexpr char32_t kBrailleBlank = 0x2800;

// First pixel of dot (or cell) number n of count across a length of pixels.
int Edge(int n, int count, int length) { return n * length / count; }

}  // namespace

BrailleImage RenderBraille(const GraphicsScreen& picture, int cols, int rows) {
  constexpr int kW = GraphicsScreen::kWidth, kH = GraphicsScreen::kHeight;
  BrailleImage image;
  image.cols = cols;
  image.rows = rows;
  image.cells.assign(static_cast<std::size_t>(cols) * rows, BrailleCell{});
  const int dots_x = 2 * cols, dots_y = 4 * rows;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      std::uint8_t bits = 0, colour = 0;
      std::uint32_t latest = 0;
      for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int dot_x = 2 * col + dx, dot_y = 4 * row + dy;
          for (int y = Edge(dot_y, dots_y, kH); y < Edge(dot_y + 1, dots_y, kH); ++y)
            for (int x = Edge(dot_x, dots_x, kW); x < Edge(dot_x + 1, dots_x, kW); ++x) {
              if (picture.ShapeAt(x, y) == 0) continue;
              bits |= kDotBit[dy][dx];
              if (picture.StrokeAt(x, y) >= latest) {
                latest = picture.StrokeAt(x, y);
                colour = picture.ShapeAt(x, y);
              }
            }
        }
      }
      if (bits != 0) image.cells[row * cols + col] = {kBrailleBlank + bits, colour};
    }
  }
  // A text goes to the cell under the middle of its first character.
  for (const GraphicText& text : picture.Texts()) {
    const int row = (text.y + 4) * rows / kH;
    int col = (text.x + 4) * cols / kW;
    if (row < 0 || row >= rows) continue;
    for (unsigned char c : text.cp437) {
      if (col >= 0 && col < cols) image.cells[row * cols + col] = {Cp437ToUnicode(c), text.colour};
      ++col;
    }
  }
  return image;
}

std::string BrailleText(const BrailleImage& image) {
  std::string text;
  for (int row = 0; row < image.rows; ++row) {
    std::string line;
    std::size_t kept = 0;  // length of the line up to its last non-blank cell
    for (int col = 0; col < image.cols; ++col) {
      AppendUtf8(line, image.At(col, row).glyph);
      if (image.At(col, row).glyph != U' ') kept = line.size();
    }
    line.resize(kept);
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace platform
