// Looking up the glyphs of code page 437 characters in the generated font table.
#include "platform/bitmap_font.h"

#include <algorithm>

#include "platform/cp437.h"

namespace platform {
namespace {

const Glyph* Find(char32_t code) {
  const FontGlyph* begin = font_data::kGlyphs;
  const FontGlyph* end = begin + font_data::kGlyphCount;
  const FontGlyph* it =
      std::lower_bound(begin, end, code, [](const FontGlyph& g, char32_t c) { return g.code < c; });
  return it != end && it->code == code ? &it->rows : nullptr;
}

}  // namespace

const Glyph& GlyphOf(std::uint8_t cp437) {
  static const Glyph blank{};
  if (const Glyph* glyph = Find(Cp437ToUnicode(cp437))) return *glyph;
  // The PC draws β and ß with one glyph at 0xE1; a Latin console font has only the ß.
  if (cp437 == 0xE1)
    if (const Glyph* glyph = Find(U'ß')) return *glyph;
  const Glyph* question = Find(U'?');
  return question ? *question : blank;
}

}  // namespace platform
