// The scan codes of Page Up and Page Down, which only the paged lists read.
#pragma once

#include <cstdint>

namespace platform::scan {
inline constexpr std::uint8_t kPageUp = 0x49, kPageDown = 0x51;
}  // namespace platform::scan
