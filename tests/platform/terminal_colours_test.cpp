// Attribute bytes to curses colour pairs and video attributes.
#include "platform/terminal_colours.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace platform {
namespace {

// Checks how a PC attribute byte becomes something curses can draw. ChoosePalette settles the
// palette from the terminal's colour and pair counts; LookOfAttr turns a byte into a pair number
// and video flags for that palette; ColoursOfPair gives the colours behind the number. Some tests
// use tables of chosen bytes, while another sweeps all 256 to check the pair numbering as a whole.
TEST(TerminalColoursTest, ChoosesThePaletteTheTerminalCanShow) {
  struct Case {
    bool has_colours;
    int colours, pairs;
    Palette expected;
  };
  // The limits are products: 16 foregrounds by 8 backgrounds need 128 pairs, so 127 falls back to
  // eight colours; 8 by 8 need 64, so 63 falls back to monochrome.
  const Case cases[] = {
      {true, 256, 65536, Palette::kSixteen},
      {true, 16, 128, Palette::kSixteen},
      {true, 16, 127, Palette::kEight},
      {true, 256, 64, Palette::kEight},
      {true, 8, 64, Palette::kEight},
      {true, 8, 63, Palette::kMonochrome},
      {false, 256, 65536, Palette::kMonochrome},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChoosePalette(c.has_colours, c.colours, c.pairs), c.expected)
        << c.colours << " colours, " << c.pairs << " pairs";
}

TEST(TerminalColoursTest, ShowsPcColoursWithTheirCursesColours) {
  struct Case {
    std::uint8_t attr;
    PairColours sixteen, eight;
    bool bold_in_eight, blink;
  };
  const short kBright = 8;
  // In 0x9E, bit 7 is blink, the next three bits give background 1 (blue), and the low nibble 0xE
  // is 8 + 6, bright yellow. PC and curses number colours differently: PC blue is 1, curses blue
  // is 4.
  const Case cases[] = {
      {0x1A, {COLOR_GREEN + kBright, COLOR_BLUE}, {COLOR_GREEN, COLOR_BLUE}, true, false},
      {0x1B, {COLOR_CYAN + kBright, COLOR_BLUE}, {COLOR_CYAN, COLOR_BLUE}, true, false},
      {0x9E, {COLOR_YELLOW + kBright, COLOR_BLUE}, {COLOR_YELLOW, COLOR_BLUE}, true, true},
      {0x5F, {COLOR_WHITE + kBright, COLOR_MAGENTA}, {COLOR_WHITE, COLOR_MAGENTA}, true, false},
      {0x2F, {COLOR_WHITE + kBright, COLOR_GREEN}, {COLOR_WHITE, COLOR_GREEN}, true, false},
      {0x07, {COLOR_WHITE, COLOR_BLACK}, {COLOR_WHITE, COLOR_BLACK}, false, false},
      {0x06, {COLOR_YELLOW, COLOR_BLACK}, {COLOR_YELLOW, COLOR_BLACK}, false, false},
      {0x08, {COLOR_BLACK + kBright, COLOR_BLACK}, {COLOR_BLACK, COLOR_BLACK}, true, false},
      {0x41, {COLOR_BLUE, COLOR_RED}, {COLOR_BLUE, COLOR_RED}, false, false},
      {0x34, {COLOR_RED, COLOR_CYAN}, {COLOR_RED, COLOR_CYAN}, false, false},
      {0x70, {COLOR_BLACK, COLOR_WHITE}, {COLOR_BLACK, COLOR_WHITE}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "attribute 0x" << std::hex << int{c.attr});
    CellLook sixteen = LookOfAttr(c.attr, Palette::kSixteen);
    EXPECT_EQ(ColoursOfPair(Palette::kSixteen, sixteen.pair), c.sixteen);
    // Brightness is already in the foreground number here; with eight colours, bold has to carry
    // it.
    EXPECT_FALSE(sixteen.bold);
    EXPECT_EQ(sixteen.blink, c.blink);
    CellLook eight = LookOfAttr(c.attr, Palette::kEight);
    EXPECT_EQ(ColoursOfPair(Palette::kEight, eight.pair), c.eight);
    EXPECT_EQ(eight.bold, c.bold_in_eight);
    EXPECT_EQ(eight.blink, c.blink);
    EXPECT_FALSE(sixteen.reverse || eight.reverse);
  }
}

// Pair 0 cannot be redefined (it is white on black), so every other
// colour combination needs a pair of its own within the table.
TEST(TerminalColoursTest, GivesEachColourCombinationItsOwnPair) {
  for (Palette palette : {Palette::kSixteen, Palette::kEight}) {
    std::map<short, std::pair<int, int>> combination_of_pair;
    for (int attr = 0; attr < 256; ++attr) {
      CellLook look = LookOfAttr(static_cast<std::uint8_t>(attr), palette);
      // With eight colours the bright bit is masked off, so 0x07 and 0x0F must share a pair and
      // differ only in bold.
      int foreground = palette == Palette::kSixteen ? attr & 0x0F : attr & 0x07;
      std::pair<int, int> combination{foreground, (attr >> 4) & 0x07};
      SCOPED_TRACE(testing::Message() << "attribute " << attr);
      ASSERT_GE(look.pair, 0);
      ASSERT_LT(look.pair, PairsNeeded(palette));
      // emplace keeps the combination first stored for a pair, so a later attribute that reuses
      // the number for other colours fails the next check.
      auto [it, inserted] = combination_of_pair.emplace(look.pair, combination);
      EXPECT_EQ(it->second, combination);
      EXPECT_EQ(look.pair == 0,
                ColoursOfPair(palette, look.pair) == (PairColours{COLOR_WHITE, COLOR_BLACK}));
    }
    // Equal counts mean that no pair number in the allowed range is left unused.
    EXPECT_EQ(static_cast<int>(combination_of_pair.size()), PairsNeeded(palette));
  }
}

TEST(TerminalColoursTest, MonochromeUsesBoldAndReverseVideo) {
  struct Case {
    std::uint8_t attr;
    CellLook expected;
  };
  // A black on white byte such as 0x70 is shown reversed, but 0x1F is not, although its background
  // is blue.
  const Case cases[] = {
      {0x07, {0, false, false, false}}, {0x0F, {0, true, false, false}},
      {0x70, {0, false, false, true}},  {0xF8, {0, true, true, true}},
      {0x1F, {0, true, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LookOfAttr(c.attr, Palette::kMonochrome), c.expected) << int{c.attr};
}

}  // namespace
}  // namespace platform
