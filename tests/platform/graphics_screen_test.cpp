// The graphics screen's drawing, its braille and sixel renderings, and its PNG file.
#include "platform/graphics_screen.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sixel.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap_font.h"
#include "platform/braille_render.h"
#include "platform/cp437.h"
#include "platform/png_writer.h"
#include "platform/sixel_output.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using literals::operator""_cp;
using Points = std::set<std::pair<int, int>>;

// Every pixel of one colour.
Points PixelsOf(const GraphicsScreen& screen, std::uint8_t colour) {
  // Scanning the whole screen, not just the expected places, lets a comparison of sets catch stray
  // pixels as well as missing ones.
  Points points;
  for (int y = 0; y < GraphicsScreen::kHeight; ++y)
    for (int x = 0; x < GraphicsScreen::kWidth; ++x)
      if (screen.At(x, y) == colour) points.insert({x, y});
  return points;
}

TEST(GraphicsScreenTest, LinesAndCirclesSetExactlyTheirPixels) {
  GraphicsScreen screen;
  screen.SetColour(4);
  // The slope is 2 rows in 6 columns and each column takes the nearest row: column 12 lies at
  // 10.67 and goes to row 11, column 14 at 11.33 stays on 11, column 15 at 11.67 goes to 12.
  screen.Line(10, 10, 16, 12);
  EXPECT_EQ(PixelsOf(screen, 4),
            (Points{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12}, {16, 12}}));
  screen.Clear();
  screen.SetColour(2);
  screen.Line(30, 53, 30, 50);  // drawn either way, ends included
  EXPECT_EQ(PixelsOf(screen, 2), (Points{{30, 50}, {30, 51}, {30, 52}, {30, 53}}));

  screen.Clear();
  screen.SetColour(15);
  screen.Circle(100, 200, 1);
  EXPECT_EQ(PixelsOf(screen, 15), (Points{{99, 200}, {101, 200}, {100, 199}, {100, 201}}));
  // Clear wipes the pixels but keeps the current colour, so the next circle is still drawn in 15.
  screen.Clear();
  screen.Circle(100, 200, 5);
  for (auto [x, y] : PixelsOf(screen, 15)) {
    // Squared distances of 16 to 36 allow a ring one pixel either side of radius 5. An empty set
    // would pass this loop, which is why the count of 28 is checked too.
    const int d2 = (x - 100) * (x - 100) + (y - 200) * (y - 200);
    EXPECT_GE(d2, 16);
    EXPECT_LE(d2, 36);
  }
  EXPECT_EQ(PixelsOf(screen, 15).size(), 28u);

  // Off the screen is left out, not wrapped.
  screen.Clear();
  // Columns -5 to -1 are dropped and 0 to 2 kept. The circle round the bottom right corner keeps
  // its left and upper pixels; (640, 479) and (639, 480) would turn up at column 0 or row 0 if
  // they wrapped.
  screen.Line(-5, 0, 2, 0);
  screen.Circle(639, 479, 1);
  EXPECT_EQ(PixelsOf(screen, 15), (Points{{0, 0}, {1, 0}, {2, 0}, {638, 479}, {639, 478}}));
}

TEST(GraphicsScreenTest, TextDrawsTheFontGlyphsButNoShapes) {
  GraphicsScreen screen;
  screen.SetColour(5);
  screen.Text(100, 50, "Gé"_cp);
  for (int n = 0; n < 2; ++n) {
    // In code page 437 é is the single byte 0x82, negative where char is signed, hence the cast
    // before it is used as a glyph number.
    const Glyph& glyph = GlyphOf(static_cast<std::uint8_t>("Gé"_cp[n]));
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        EXPECT_EQ(screen.At(100 + 8 * n + col, 50 + row), (glyph[row] & (0x80 >> col)) ? 5 : 0)
            << n << " " << row << " " << col;
  }
  // Text reaches the pixels read by At but not the shapes read by ShapeAt. Its position and colour
  // are kept in Texts(), from which a rendering can write real characters instead of dots.
  EXPECT_EQ(screen.ShapeAt(101, 51), 0);
  ASSERT_EQ(screen.Texts().size(), 1u);
  EXPECT_EQ(screen.Texts()[0].x, 100);
  EXPECT_EQ(screen.Texts()[0].colour, 5);
}

TEST(BitmapFontTest, HoldsEveryCharacterThePlotWrites) {
  // A character counts as missing if its glyph is blank or equal to the one for '?'. The '?' must
  // itself have a glyph, or the second comparison would add nothing to the first.
  const Glyph& unknown = GlyphOf('?');
  ASSERT_NE(unknown, Glyph{});
  // The mesh drawing's saved image writes the helix angle as β=…° and its legend "de tête".
  for (const char* text : {"Résultats des générations:", "Moyenne", "Maximum", "Générations", "Moy",
                           "Max", "Escape pour continuer", "0123456789", "β=15.00°", "de tête"})
    for (unsigned char c : std::string("x"_cp) + Cp437FromUtf8(text)) {
      SCOPED_TRACE(std::string(1, static_cast<char>(c)));
      if (c == ' ') {
        EXPECT_EQ(GlyphOf(c), Glyph{});
      } else {
        EXPECT_NE(GlyphOf(c), Glyph{});
        EXPECT_NE(GlyphOf(c), unknown);
      }
    }
  EXPECT_NE(GlyphOf(0x82), GlyphOf('e')) << "é has its accent";
}

TEST(BrailleRenderTest, DotsTakeTheColourDrawnLastAndTextsTheNearestCell) {
  GraphicsScreen screen;
  // At 80 x 25 a cell is 8 x 19.2 pixels and a dot 4 x 4.8.
  screen.SetColour(2);
  screen.Line(0, 0, 7, 0);  // top dot row of cell (0, 0)
  screen.SetColour(4);
  // A dot is lit by any pixel that overlaps it: the third dot row starts at 9.6, and pixel row 9,
  // which covers 9 to 10, reaches into it.
  screen.Line(5, 5, 5, 9);  // second and third dot rows, right column, drawn later
  screen.SetColour(2);
  screen.Line(8, 477, 8, 479);  // bottom dot, left column, of cell (1, 24)
  screen.SetColour(15);
  screen.Text(20, 22, "Ab");  // middle of 'A' at (24, 26): cell (3, 1)

  const BrailleImage image = RenderBraille(screen, 80, 25);
  EXPECT_EQ(image.At(0, 0).glyph, U'\u2800' + (0x01 | 0x08 | 0x10 | 0x20));
  // A cell has one colour for all its dots, so the later line in 4 also recolours the dots drawn
  // in 2.
  EXPECT_EQ(image.At(0, 0).colour, 4);
  EXPECT_EQ(image.At(1, 24).glyph, U'\u2840');
  EXPECT_EQ(image.At(1, 24).colour, 2);
  EXPECT_EQ(image.At(3, 1).glyph, U'A');
  // Each character is placed by its own middle: 'b' has its at (32, 26), and 32 / 8 gives cell 4.
  EXPECT_EQ(image.At(4, 1).glyph, U'b');
  EXPECT_EQ(image.At(4, 1).colour, 15);

  const std::string text = BrailleText(image);
  std::vector<std::string> lines;
  // Only text closed by a line feed is collected, so the count of 25 also proves that the last row
  // ends with one.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(text.substr(start, end - start));
  ASSERT_EQ(lines.size(), 25u);
  // 0x39 is the sum of the four dots 0x01, 0x08, 0x10 and 0x20. Blanks after the last character of
  // a row are not written, and an empty row is just its line feed.
  EXPECT_EQ(lines[0], "\u2839");
  EXPECT_EQ(lines[1], "   Ab");
  EXPECT_EQ(lines[24], " \u2840");
  EXPECT_EQ(lines[12], "");

  // A larger terminal spreads the same picture over more cells: 4 x 9.6 pixels a cell.
  const BrailleImage wide = RenderBraille(screen, 160, 50);
  EXPECT_EQ(wide.At(0, 0).glyph, U'\u2800' + (0x01 | 0x08));
  // Dots are now 2 x 2.4 pixels. Column 5 falls in the left half of cell 1, and rows 5 to 9 cover
  // its third and fourth dots, 0x04 and 0x40.
  EXPECT_EQ(wide.At(1, 0).glyph, U'\u2800' + (0x01 | 0x08 | 0x04 | 0x40));
  EXPECT_EQ(wide.At(6, 2).glyph, U'A');
}

// The 4 must be a whole attribute: the digits in 64, 14 and 44 do not count, while a 4 in first
// place does.
TEST(SixelOutputTest, DeviceAttributesAnswerMeansSixelOnlyWithAttributeFour) {
  EXPECT_TRUE(AnswerMeansSixel("\033[?62;4;6;22c"));
  EXPECT_TRUE(AnswerMeansSixel("\033[?4c"));
  EXPECT_FALSE(AnswerMeansSixel("\033[?1;2c"));  // tmux
  EXPECT_FALSE(AnswerMeansSixel("\033[?64;14;44c"));
  EXPECT_FALSE(AnswerMeansSixel("\033[?62;4"));  // cut before its end
  EXPECT_FALSE(AnswerMeansSixel(""));
}

// Draws in colours 1 to 15 over the background 0, for both file format tests. The lines of colours
// 13 to 15 end at rows 520 to 600, below the last row 479, so clipped drawing is part of the
// picture.
GraphicsScreen Sample() {
  GraphicsScreen screen;
  for (std::uint8_t colour = 1; colour < 16; ++colour) {
    screen.SetColour(colour);
    screen.Line(10 * colour, 5, 600, 40 * colour);
    screen.Circle(320, 240, 3 * colour);
  }
  screen.SetColour(14);
  screen.Text(300, 460, "Générations"_cp);
  return screen;
}

TEST(SixelOutputTest, DecodedImageGivesTheFrameBufferBack) {
  const GraphicsScreen screen = Sample();
  std::string sixels = SixelImage(screen);
  ASSERT_EQ(sixels.substr(0, 2), "\033P");

  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  ASSERT_EQ(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixels.data()),
                             static_cast<int>(sixels.size()), &pixels, &width, &height, &palette,
                             &colours, nullptr),
            SIXEL_OK);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  // Sixel colours are percentages: each comes back within 2 of its 0..255 value, and
  // closer to it than to any other colour of the palette.
  auto nearest = [&](int index) {
    int best = -1, best_distance = 1 << 30;
    for (int c = 0; c < 16; ++c) {
      const Rgb& rgb = kGraphicsPalette[c];
      const int dr = palette[3 * index] - rgb.r, dg = palette[3 * index + 1] - rgb.g,
                db = palette[3 * index + 2] - rgb.b;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < best_distance) best = c, best_distance = distance;
    }
    // An error of 2 in each of three channels gives 4 + 4 + 4 = 12.
    EXPECT_LE(best_distance, 3 * 2 * 2);
    return best;
  };
  std::vector<int> colour_of(colours);
  for (int index = 0; index < colours; ++index) colour_of[index] = nearest(index);
  int wrong = 0;
  // A wrong size does not end the test above, so the loop condition keeps the 640-wide indexing
  // from running outside a smaller decoded buffer.
  for (int y = 0; y < 480 && width == 640 && height == 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const int index = pixels[y * 640 + x];
      ASSERT_LT(index, colours);
      // Mismatches are counted, so a bad image gives one failure instead of up to 307200.
      if (colour_of[index] != screen.At(x, y)) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
  free(pixels);
  free(palette);
}

TEST(PngWriterTest, FileDecodesToTheFrameBuffer) {
  TempDir dir;
  const GraphicsScreen screen = Sample();
  WritePng("image.png", screen);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, "image.png"));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  // The format must be set between the two read calls and before PNG_IMAGE_SIZE, which computes
  // the buffer from it. libpng then converts whatever the file holds to three bytes a pixel, and
  // the row stride of 0 below means rows without padding.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const png_byte* p = &rgb[3 * (y * 640 + x)];
      if (Rgb{p[0], p[1], p[2]} != kGraphicsPalette[screen.At(x, y)]) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace platform
