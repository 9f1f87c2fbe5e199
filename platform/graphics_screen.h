// The 640 x 480 graphics screen: a frame buffer of the text screen's 16 colours, with
// lines, circles and text in the 8 x 8 bitmap font drawn into it. Besides the pixels it
// keeps what a text terminal needs to show the picture again: the lines and circles
// apart from the letters, the order in which they were drawn, and the texts themselves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Red, green and blue of the 16 colours, as the PC's graphics adapter shows them.
struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
extern const std::array<Rgb, 16> kGraphicsPalette;

// One text written on the graphics screen: its top left pixel, its colour, code page 437.
struct GraphicText {
  int x = 0, y = 0;
  std::uint8_t colour = 15;
  std::string cp437;
};

class GraphicsScreen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  GraphicsScreen() { Clear(); }

  // Everything black; no texts.
  void Clear();
  void SetColour(std::uint8_t colour) { colour_ = colour & 0x0F; }
  std::uint8_t Colour() const { return colour_; }
  // Both ends included; pixels off the screen are left out.
  void Line(int x0, int y0, int x1, int y1);
  void Circle(int cx, int cy, int radius);
  // The first character's top left pixel at (x, y); characters 8 pixels apart, only the
  // glyph's set pixels drawn.
  void Text(int x, int y, const std::string& cp437);

  // Colour of a pixel of the whole picture.
  std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // The lines and circles alone: a pixel's colour, and 0 where none was drawn.
  std::uint8_t ShapeAt(int x, int y) const { return shapes_[Index(x, y)]; }
  // Which line or circle drew a shape pixel last: a later one has a larger number.
  std::uint32_t StrokeAt(int x, int y) const { return strokes_[Index(x, y)]; }
  const std::vector<GraphicText>& Texts() const { return texts_; }

 private:
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; }
  void Plot(int x, int y);

  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> shapes_;
  std::vector<std::uint32_t> strokes_;
  std::vector<GraphicText> texts_;
  std::uint8_t colour_ = 15;
  std::uint32_t stroke_ = 0;
};

}  // namespace platform
