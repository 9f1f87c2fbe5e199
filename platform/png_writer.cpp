// PNG encoding through libpng, into memory first so that the file is written whole.
#include "platform/png_writer.h"

#include <png.h>

#include <csetjmp>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/text_file.h"

namespace platform {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void Flush(png_structp) {}

// libpng reports its errors by a long jump back here; nothing with a destructor lives in
// this function, so the jump skips no clean-up.
bool Encode(png_structp png, png_infop info, std::string* out, png_bytepp rows,
            const png_color* palette) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, GraphicsScreen::kWidth, GraphicsScreen::kHeight, 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(const std::string& name, const GraphicsScreen& picture) {
  using literals::operator""_cp;
  png_color palette[16];
  for (std::size_t i = 0; i < kGraphicsPalette.size(); ++i)
    palette[i] = {kGraphicsPalette[i].r, kGraphicsPalette[i].g, kGraphicsPalette[i].b};
  std::vector<png_bytep> rows(GraphicsScreen::kHeight);
  std::vector<png_byte> pixels(picture.Pixels().begin(), picture.Pixels().end());
  for (int y = 0; y < GraphicsScreen::kHeight; ++y)
    rows[y] = pixels.data() + static_cast<std::size_t>(y) * GraphicsScreen::kWidth;

  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool encoded = info && Encode(png, info, &bytes, rows.data(), palette);
  png_destroy_write_struct(&png, &info);
  if (!encoded) throw FileError(name, "image PNG impossible à produire"_cp);
  return bytes;
}

void WritePng(const std::string& name, const GraphicsScreen& picture) {
  WriteTextFile(name, EncodePng(name, picture));
}

}  // namespace platform
