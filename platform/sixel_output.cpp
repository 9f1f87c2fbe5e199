// Sixel encoding through libsixel.
#include "platform/sixel_output.h"

#include <sixel.h>

#include <stdexcept>

namespace platform {
namespace {

// Called by libsixel for each piece of encoded output; priv is the string given to
// sixel_output_new, so that string must outlive the encoding.
int Append(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return 0;
}

}  // namespace

std::string SixelImage(const GraphicsScreen& picture) {
  std::string sixels;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, Append, &sixels, nullptr)))
    throw std::runtime_error("sixel output");
  // The output object already exists here, so it is released before the throw.
  if (SIXEL_FAILED(sixel_dither_new(&dither, 16, nullptr))) {
    sixel_output_unref(output);
    throw std::runtime_error("sixel dither");
  }
  unsigned char palette[3 * 16];
  // Three bytes per colour: colour 5 fills bytes 15 to 17. The palette may hold at most 16
  // entries, or this writes past the array.
  for (std::size_t i = 0; i < kGraphicsPalette.size(); ++i) {
    palette[3 * i] = kGraphicsPalette[i].r;
    palette[3 * i + 1] = kGraphicsPalette[i].g;
    palette[3 * i + 2] = kGraphicsPalette[i].b;
  }
  sixel_dither_set_palette(dither, palette);
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  // Palette indices are the colours themselves: the encoder only reads the pixels.
  std::vector<unsigned char> pixels(picture.Pixels().begin(), picture.Pixels().end());
  const SIXELSTATUS status = sixel_encode(pixels.data(), GraphicsScreen::kWidth,
                                          GraphicsScreen::kHeight, 8, dither, output);
  // Both objects are released before the status is tested, so a failed encoding leaks neither.
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  if (SIXEL_FAILED(status)) throw std::runtime_error("sixel encoding");
  return sixels;
}

bool AnswerMeansSixel(std::string_view answer) {
  // Bytes ahead of the introducer, such as keys typed meanwhile, are skipped.
  const std::size_t start = answer.find("\033[?");
  if (start == std::string_view::npos) return false;
  std::string_view rest = answer.substr(start + 3);
  const std::size_t end = rest.find('c');
  if (end == std::string_view::npos) return false;
  rest = rest.substr(0, end);
  while (!rest.empty()) {
    const std::size_t semicolon = rest.find(';');
    // Whole fields are compared, so 14 or 64 does not match: "62;4" fails on 62, then succeeds on
    // 4. In the last field semicolon is npos and substr takes all that remains.
    if (rest.substr(0, semicolon) == "4") return true;
    if (semicolon == std::string_view::npos) break;
    rest.remove_prefix(semicolon + 1);
  }
  return false;
}

}  // namespace platform
