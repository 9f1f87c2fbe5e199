// Code page 437: the character set of every text inside the programs.
// Program texts are written in UTF-8 in the sources and turned into
// code page 437 once; the terminal shows code page 437 as Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point shown for a code page 437 byte.
char32_t Cp437ToUnicode(std::uint8_t c);

// Code page 437 byte for a Unicode code point, or 0 when it has none.
std::uint8_t UnicodeToCp437(char32_t u);

// UTF-8 text to code page 437; characters it cannot hold become '?'.
std::string Cp437FromUtf8(std::string_view utf8);

// Code page 437 text to UTF-8.
std::string Utf8FromCp437(std::string_view cp437);

// Code page 437 lines to the UTF-8 of a file people read in an editor: the carriage
// returns and line feeds that end the lines stay line ends.
std::string Utf8LinesFromCp437(std::string_view cp437);

// Appends the UTF-8 encoding of one code point.
void AppendUtf8(std::string& out, char32_t u);

// Decodes one UTF-8 sequence at text[pos]; returns the code point and
// advances pos, or returns 0xFFFFFFFF (pos advanced by one) when invalid.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// True when the bytes are valid UTF-8 and hold at least one non-ASCII character.
bool IsUtf8NonAscii(std::string_view text);

namespace literals {
// "Géométrie"_cp: a program text, from UTF-8 source to code page 437.
inline std::string operator""_cp(const char* s, std::size_t n) {
  return Cp437FromUtf8(std::string_view(s, n));
}
}  // namespace literals

}  // namespace platform
