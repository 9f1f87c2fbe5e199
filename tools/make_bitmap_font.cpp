// Build tool: turns an 8 x 8 Linux console font (PSF 1 or 2, gzipped or not) into the C++
// table of the graphics screen's bitmap font: one entry per Unicode character the font maps,
// sorted by code point.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// gzread hands back a file that is not gzipped unchanged, so both kinds take this one path. A file
// that cannot be opened gives an empty vector, which fails the size tests in main.
std::vector<std::uint8_t> ReadAll(const char* path) {
  gzFile in = gzopen(path, "rb");
  if (in == nullptr) return {};
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[4096];
  int n;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  gzclose(in);
  return bytes;
}

// Needs four bytes from `at` on. The top byte is widened to unsigned before its shift because a
// byte promotes to int, where 0x86 << 24 would not fit. Bytes 72 B5 4A 86 give 0x864AB572.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Filled by one of the parsers; glyphs_at is a byte offset into the file. The map's ordering is
// what sorts the generated table.
struct Font {
  std::size_t glyph_count = 0;
  std::size_t glyph_size = 0;
  std::size_t glyphs_at = 0;
  std::map<char32_t, std::size_t> glyph_of;  // code point to glyph number
};

// PSF 1: 16-bit little-endian code points per glyph, 0xFFFE starts sequences (skipped),
// 0xFFFF ends the glyph's entry.
bool ParsePsf1(const std::vector<std::uint8_t>& b, Font& font) {
  const std::uint8_t mode = b[2];
  font.glyph_count = (mode & 0x01) ? 512 : 256;
  font.glyph_size = b[3];
  font.glyphs_at = 4;
  // Bits 0x02 and 0x04 of the mode announce a Unicode table; without one no glyph could be tied to
  // a character.
  if (font.glyph_size != 8 || !(mode & 0x06)) return false;
  // The Unicode table follows the bitmaps: with 256 glyphs it starts at 4 + 256 * 8 = 2052.
  std::size_t at = font.glyphs_at + font.glyph_count * font.glyph_size;
  for (std::size_t glyph = 0; glyph < font.glyph_count && at + 1 < b.size(); ++glyph) {
    bool in_sequence = false;
    for (; at + 1 < b.size(); at += 2) {
      const char32_t u = b[at] | b[at + 1] << 8;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) in_sequence = true;
      // emplace keeps the first glyph when a code point is mapped again.
      if (!in_sequence) font.glyph_of.emplace(u, glyph);
    }
    // Steps over the 0xFFFF that ended this glyph's entry.
    at += 2;
  }
  return true;
}

// PSF 2: UTF-8 code points per glyph, 0xFE starts sequences, 0xFF ends the entry.
bool ParsePsf2(const std::vector<std::uint8_t>& b, Font& font) {
  const std::uint32_t header = Le32(b, 8), flags = Le32(b, 12);
  font.glyph_count = Le32(b, 16);
  font.glyph_size = Le32(b, 20);
  // The bitmaps start where the header says it ends, not at a fixed offset.
  font.glyphs_at = header;
  if (Le32(b, 24) != 8 || Le32(b, 28) != 8 || font.glyph_size != 8 || !(flags & 1)) return false;
  std::size_t at = font.glyphs_at + font.glyph_count * font.glyph_size;
  for (std::size_t glyph = 0; glyph < font.glyph_count && at < b.size(); ++glyph) {
    bool in_sequence = false;
    while (at < b.size() && b[at] != 0xFF) {
      if (b[at] == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      const std::uint8_t lead = b[at];
      const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
      // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
      // continuation bytes. E2 94 80 gives 0x2, then 0x94, then 0x2500.
      char32_t u = extra == 0 ? lead : lead & (0x3F >> extra);
      for (int i = 1; i <= extra && at + i < b.size(); ++i) u = u << 6 | (b[at + i] & 0x3F);
      at += 1 + extra;
      if (!in_sequence) font.glyph_of.emplace(u, glyph);
    }
    ++at;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_bitmap_font FONT.psf[.gz] NAME OUTPUT.cpp\n");
    return 2;
  }
  const std::vector<std::uint8_t> bytes = ReadAll(argv[1]);
  Font font;
  bool ok = false;
  if (bytes.size() > 4 && bytes[0] == 0x36 && bytes[1] == 0x04) ok = ParsePsf1(bytes, font);
  // More than 32 bytes covers the header fields ParsePsf2 reads, the last at offset 28.
  if (bytes.size() > 32 && Le32(bytes, 0) == 0x864AB572) ok = ParsePsf2(bytes, font);
  // The parsers do not check that the bitmaps lie inside the file; the row reads below depend on
  // this test.
  if (!ok || font.glyphs_at + font.glyph_count * font.glyph_size > bytes.size() ||
      font.glyph_of.empty()) {
    std::fprintf(stderr, "make_bitmap_font: %s is not an 8 x 8 console font with a Unicode table\n",
                 argv[1]);
    return 1;
  }

  std::ofstream out(argv[3]);
  out << "// Generated at build time from the console font " << argv[2]
      << " by tools/make_bitmap_font.cpp.\n"
         "#include \"platform/bitmap_font.h\"\n\n"
         "namespace platform::font_data {\n\n"
         "extern const FontGlyph kGlyphs[] = {\n";
  for (const auto& [code, glyph] : font.glyph_of) {
    // The table holds only code points up to 0xFFFF; the map is sorted, so the skipped ones come
    // last.
    if (code > 0xFFFF) continue;
    char line[128];
    const std::uint8_t* rows = &bytes[font.glyphs_at + glyph * font.glyph_size];
    std::snprintf(
        line, sizeof line,
        "    {0x%04X, {0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X}},\n",
        static_cast<unsigned>(code), rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6],
        rows[7]);
    out << line;
  }
  out << "};\n\nextern const std::size_t kGlyphCount = sizeof kGlyphs / sizeof kGlyphs[0];\n\n"
         "}  // namespace platform::font_data\n";
  return out.good() ? 0 : 1;
}
