// How an attribute byte of the screen model is drawn with curses colour
// pairs, on terminals with 16, 8 or no colours.
#pragma once

#include <cstdint>

namespace platform {

// kSixteen: bright foregrounds are curses colours 8-15. kEight: they are
// the base colour in bold. kMonochrome: bold for bright foregrounds and
// reverse video for a light grey background.
enum class Palette { kSixteen, kEight, kMonochrome };

Palette ChoosePalette(bool has_colours, int colours, int colour_pairs);

// Colour pairs the palette uses, pair 0 included.
int PairsNeeded(Palette palette);

struct PairColours {
  short foreground = 0;
  short background = 0;
  bool operator==(const PairColours&) const = default;
};

// Curses colours of a pair; the backend defines pairs 1 to
// PairsNeeded() - 1 with them. Pair 0 is white on black.
PairColours ColoursOfPair(Palette palette, short pair);

struct CellLook {
  short pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

CellLook LookOfAttr(std::uint8_t attr, Palette palette);

}  // namespace platform
