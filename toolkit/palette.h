// The five colours of menus and titles, by role.
#pragma once

#include <array>
#include <cstdint>

namespace toolkit {

enum PaletteRole : int { kFrame = 0, kText = 1, kMarker = 2, kCurrent = 3, kTitle = 4 };

std::array<std::uint8_t, 5>& Palette();
void LoadPalette();
void UsePalette(int role);
// Sets the blink bit of the current attribute.
void SetBlink();

// Colours the dialogues and pages use by number.
inline constexpr std::uint8_t kWhite = 15, kLightRed = 12, kGreen = 2;

}  // namespace toolkit
