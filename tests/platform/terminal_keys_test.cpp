// Key decoding of the terminal backend.
#include "platform/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/page_keys.h"

namespace platform {
namespace {

using Kind = TerminalInput::Kind;

// Runs a table of inputs through DecodeTerminalInput and compares both the kind and the key of
// each result. A row gives a number and says whether it is a curses key code or a character; the
// expected result is a key, a quit, a resize, or an empty value for input that has no use here.
struct Case {
  const char* name;
  // Needed because the two number ranges overlap: KEY_UP is 0x103, which as a character is U+0103.
  // The same value gives the up arrow when this is true and nothing when it is false.
  bool function_key;
  std::uint32_t value;
  TerminalInput expected;
};

TerminalInput Delivers(Key key) { return {Kind::kKey, key}; }

TEST(TerminalKeysTest, DecodesKeyCodesAndCharacters) {
  // Accented letters are expected as code page 437 bytes, so U+00E9 becomes 0x82, and a character
  // without a usable byte there gives an empty result. Several inputs may lead to one key:
  // carriage return, line feed and the keypad's Enter all give kEnter.
  const Case cases[] = {
      {"up", true, KEY_UP, Delivers(ExtendedKey(scan::kUp))},
      {"down", true, KEY_DOWN, Delivers(ExtendedKey(scan::kDown))},
      {"left", true, KEY_LEFT, Delivers(ExtendedKey(scan::kLeft))},
      {"right", true, KEY_RIGHT, Delivers(ExtendedKey(scan::kRight))},
      {"home", true, KEY_HOME, Delivers(ExtendedKey(scan::kHome))},
      {"keypad home", true, KEY_A1, Delivers(ExtendedKey(scan::kHome))},
      {"end", true, KEY_END, Delivers(ExtendedKey(scan::kEnd))},
      {"keypad end", true, KEY_C1, Delivers(ExtendedKey(scan::kEnd))},
      {"F10", true, KEY_F(10), Delivers(ExtendedKey(scan::kF10))},
      {"F9 unused", true, KEY_F(9), {}},
      {"page up", true, KEY_PPAGE, Delivers(ExtendedKey(scan::kPageUp))},
      {"page down", true, KEY_NPAGE, Delivers(ExtendedKey(scan::kPageDown))},
      {"insert unused", true, KEY_IC, {}},
      {"backspace key", true, KEY_BACKSPACE, Delivers(CharKey(keycode::kBackspace))},
      {"DEL byte", false, 0x7F, Delivers(CharKey(keycode::kBackspace))},
      {"BS byte", false, 0x08, Delivers(CharKey(keycode::kBackspace))},
      {"keypad enter", true, KEY_ENTER, Delivers(CharKey(keycode::kEnter))},
      {"carriage return", false, '\r', Delivers(CharKey(keycode::kEnter))},
      {"line feed", false, '\n', Delivers(CharKey(keycode::kEnter))},
      {"escape", false, 27, Delivers(CharKey(keycode::kEscape))},
      {"letter", false, 'z', Delivers(CharKey('z'))},
      {"digit", false, '7', Delivers(CharKey('7'))},
      {"tab", false, '\t', Delivers(CharKey('\t'))},
      {"e acute", false, U'é', Delivers(CharKey(0x82))},
      {"e grave", false, U'è', Delivers(CharKey(0x8A))},
      {"a grave", false, U'à', Delivers(CharKey(0x85))},
      {"c cedilla", false, U'ç', Delivers(CharKey(0x87))},
      {"degree", false, U'°', Delivers(CharKey(0xF8))},
      {"sigma", false, U'σ', Delivers(CharKey(0xE5))},
      {"euro not in cp437", false, U'€', {}},
      {"symbol kept among control codes", false, U'♥', {}},
      {"ctrl-c", false, 3, {Kind::kQuit, {}}},
      {"resize", true, KEY_RESIZE, {Kind::kResize, {}}},
      // A character whose value equals a key code is still a character.
      {"character U+0103", false, KEY_UP, {}},
  };
  for (const Case& c : cases) {
    TerminalInput got = DecodeTerminalInput(c.function_key, c.value);
    EXPECT_EQ(got.kind, c.expected.kind) << c.name;
    // Compared for quit and resize too, so those results must carry an empty key.
    EXPECT_EQ(got.key, c.expected.key) << c.name;
  }
}

}  // namespace
}  // namespace platform
