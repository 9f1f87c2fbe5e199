// A key as the programs read it: a character code, or an extended key
// (code 0 followed by a scan code on the PC keyboard).
#pragma once

#include <cstdint>

namespace platform {

struct Key {
  bool extended = false;
  std::uint8_t code = 0;  // character code, or scan code when extended
  bool operator==(const Key&) const = default;
};

namespace scan {
inline constexpr std::uint8_t kUp = 0x48, kDown = 0x50, kLeft = 0x4B, kRight = 0x4D;
inline constexpr std::uint8_t kHome = 0x47, kEnd = 0x4F, kF10 = 0x44;
}  // namespace scan

namespace keycode {
inline constexpr std::uint8_t kBackspace = 8, kEnter = 13, kEscape = 27;
}  // namespace keycode

inline Key CharKey(std::uint8_t c) { return Key{false, c}; }
inline Key ExtendedKey(std::uint8_t s) { return Key{true, s}; }

}  // namespace platform
