// The scripted backend's key decoder on arbitrary input, read as keys or as echoed lines,
// and the conversions between UTF-8 and code page 437.
#include "fuzz_support.h"
#include "platform/backend.h"
#include "platform/cp437.h"

namespace {

void CheckConversions(std::string_view bytes) {
  const std::string cp437 = platform::Cp437FromUtf8(bytes);
  FUZZ_CHECK(cp437.size() <= bytes.size());
  // Every character but 0 (shown as a blank, like the blank) comes back from its glyph.
  const std::string utf8 = platform::Utf8FromCp437(bytes);
  std::string expected(bytes);
  for (char& c : expected)
    if (c == '\0') c = ' ';
  FUZZ_CHECK(platform::Cp437FromUtf8(utf8) == expected);
  // Controls and the characters above 126 have glyphs outside ASCII.
  bool glyphs_outside_ascii = false;
  for (char c : expected)
    glyphs_outside_ascii |=
        static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E;
  FUZZ_CHECK(platform::IsUtf8NonAscii(utf8) == glyphs_outside_ascii);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes = fuzz::Text(data + 1, size - 1);
  CheckConversions(bytes);

  fuzz::ScriptedKeys keys{std::string(bytes)};
  try {
    for (int read = 0; read <= static_cast<int>(bytes.size()); ++read) {
      switch (data[0] % 3) {
        case 0:
          (void)platform::ReadKey();
          break;
        case 1:
          (void)platform::ReadLine();
          break;
        default:
          (void)platform::ReadLineOrEscape();
          break;
      }
    }
    FUZZ_CHECK(!"more keys were read than the input has bytes");
  } catch (const platform::InputEnded&) {
  }
  return 0;
}
