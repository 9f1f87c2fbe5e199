// The palette and the current attribute taken from it.
#include "toolkit/palette.h"

#include "platform/console.h"

namespace toolkit {

std::array<std::uint8_t, 5>& Palette() {
  static std::array<std::uint8_t, 5> palette{};
  return palette;
}

void LoadPalette() { Palette() = {0x1A, 0x1B, 0x1E, 0x5F, 0x2F}; }

void UsePalette(int role) { platform::SetAttr(Palette()[role]); }

void SetBlink() { platform::SetAttr(platform::Attr() | 0x80); }

}  // namespace toolkit
