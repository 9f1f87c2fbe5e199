// Conversions between code page 437 and Unicode.
#include "platform/cp437.h"

#include <array>

namespace platform {
namespace {

// Glyphs of the 256 codes as the PC screen shows them, but for 0xE1: the PC draws one
// glyph for the German sharp s and the Greek beta, and the programs' texts only ever mean
// beta (the helix angle, the overlap ratio εβ), so it goes out as β.
constexpr std::u32string_view kGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αβΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

static_assert(kGlyphs.size() == 256);

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t c) { return kGlyphs[c]; }

std::uint8_t UnicodeToCp437(char32_t u) {
  if (u >= 0x20 && u < 0x7F) return static_cast<std::uint8_t>(u);
  if (u == U'ß') return 0xE1;  // typed on a German keyboard: the code that serves as both
  // From 0x7F, whose house glyph is no ASCII character.
  for (int c = 0x7F; c < 256; ++c)
    if (kGlyphs[c] == u) return static_cast<std::uint8_t>(c);
  for (int c = 1; c < 0x20; ++c)
    if (kGlyphs[c] == u) return static_cast<std::uint8_t>(c);
  return 0;
}

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  constexpr char32_t kInvalid = 0xFFFFFFFF;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(pos);
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  if (extra < 0 || (extra > 0 && pos + extra >= text.size())) {
    ++pos;
    return kInvalid;
  }
  char32_t u = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    std::uint8_t next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kInvalid;
    }
    u = (u << 6) | (next & 0x3F);
  }
  pos += extra + 1;
  return u;
}

bool IsUtf8NonAscii(std::string_view text) {
  bool non_ascii = false;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t u = DecodeUtf8(text, pos);
    if (u == 0xFFFFFFFF) return false;
    if (u >= 0x80) non_ascii = true;
  }
  return non_ascii;
}

std::string Cp437FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t u = DecodeUtf8(utf8, pos);
    if (u < 0x80) {
      out += static_cast<char>(u);
      continue;
    }
    std::uint8_t c = u == 0xFFFFFFFF ? 0 : UnicodeToCp437(u);
    out += static_cast<char>(c ? c : '?');
  }
  return out;
}

std::string Utf8FromCp437(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) {
    auto b = static_cast<std::uint8_t>(c);
    // 0x7F is the house glyph on screen, not the DEL control character.
    if (b < 0x7F && b >= 0x20)
      out += c;
    else
      AppendUtf8(out, Cp437ToUnicode(b));
  }
  return out;
}

std::string Utf8LinesFromCp437(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + cp437.size() / 8);
  for (std::size_t start = 0; start < cp437.size();) {
    std::size_t end = cp437.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = cp437.size();
    out += Utf8FromCp437(cp437.substr(start, end - start));
    std::size_t next = cp437.find_first_not_of("\r\n", end);
    if (next == std::string_view::npos) next = cp437.size();
    out += cp437.substr(end, next - end);
    start = next;
  }
  return out;
}

}  // namespace platform
