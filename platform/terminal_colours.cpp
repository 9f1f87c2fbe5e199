// Attribute bytes to curses colour pairs and video attributes.
#include "platform/terminal_colours.h"

#include <curses.h>

namespace platform {
namespace {

// The PC numbers its colours blue-green-red from bit 0; curses numbers
// them red-green-blue.
constexpr short kCursesOfPc[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

constexpr int kBright = 0x08, kBlink = 0x80;

int ForegroundCount(Palette palette) { return palette == Palette::kSixteen ? 16 : 8; }

// Curses fixes pair 0 to white on black, so pairs are numbered with the
// foreground's white bit flipped: white on black lands on pair 0.
short PairOf(Palette palette, short foreground, short background) {
  return static_cast<short>(background * ForegroundCount(palette) + (foreground ^ COLOR_WHITE));
}

}  // namespace

Palette ChoosePalette(bool has_colours, int colours, int colour_pairs) {
  if (has_colours && colours >= 16 && colour_pairs >= PairsNeeded(Palette::kSixteen))
    return Palette::kSixteen;
  if (has_colours && colours >= 8 && colour_pairs >= PairsNeeded(Palette::kEight))
    return Palette::kEight;
  return Palette::kMonochrome;
}

int PairsNeeded(Palette palette) {
  return palette == Palette::kMonochrome ? 1 : 8 * ForegroundCount(palette);
}

PairColours ColoursOfPair(Palette palette, short pair) {
  int count = ForegroundCount(palette);
  return {static_cast<short>((pair % count) ^ COLOR_WHITE), static_cast<short>(pair / count)};
}

CellLook LookOfAttr(std::uint8_t attr, Palette palette) {
  CellLook look;
  look.blink = (attr & kBlink) != 0;
  const bool bright = (attr & kBright) != 0;
  const short background = kCursesOfPc[(attr >> 4) & 7];
  short foreground = kCursesOfPc[attr & 7];
  switch (palette) {
    case Palette::kSixteen:
      if (bright) foreground += 8;
      look.pair = PairOf(palette, foreground, background);
      break;
    case Palette::kEight:
      look.bold = bright;
      look.pair = PairOf(palette, foreground, background);
      break;
    case Palette::kMonochrome:
      look.bold = bright;
      look.reverse = background == COLOR_WHITE;
      break;
  }
  return look;
}

}  // namespace platform
