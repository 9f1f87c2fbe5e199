// The 8 x 8 bitmap font of the graphics screen. Its glyphs come from a console font turned
// into a table at build time (see tools/make_bitmap_font.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// Eight rows from the top; bit 7 of a row is its leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

struct FontGlyph {
  char32_t code;
  Glyph rows;
};

namespace font_data {
// Sorted by code point.
extern const FontGlyph kGlyphs[];
extern const std::size_t kGlyphCount;
}  // namespace font_data

// The glyph of a code page 437 character; one the font lacks is drawn as '?'.
const Glyph& GlyphOf(std::uint8_t cp437);

}  // namespace platform
