// Key decoding of the terminal backend: curses key codes and typed
// Unicode characters become PC keys and code page 437 characters.
#include "platform/terminal_keys.h"

#include <curses.h>

#include "platform/cp437.h"
#include "platform/page_keys.h"

namespace platform {
namespace {

using Kind = TerminalInput::Kind;

struct KeyCodeEntry {
  int code;
  Key key;
};

// Keypad Home and End (A1, C1) and the Find and Select keys some
// terminals send for Home and End count as Home and End.
constexpr KeyCodeEntry kKeyCodes[] = {
    {KEY_UP, {true, scan::kUp}},           {KEY_DOWN, {true, scan::kDown}},
    {KEY_LEFT, {true, scan::kLeft}},       {KEY_RIGHT, {true, scan::kRight}},
    {KEY_HOME, {true, scan::kHome}},       {KEY_A1, {true, scan::kHome}},
    {KEY_FIND, {true, scan::kHome}},       {KEY_END, {true, scan::kEnd}},
    {KEY_C1, {true, scan::kEnd}},          {KEY_SELECT, {true, scan::kEnd}},
    {KEY_F(10), {true, scan::kF10}},       {KEY_BACKSPACE, {false, keycode::kBackspace}},
    {KEY_ENTER, {false, keycode::kEnter}}, {KEY_PPAGE, {true, scan::kPageUp}},
    {KEY_NPAGE, {true, scan::kPageDown}},
};

struct SequenceEntry {
  const char* sequence;
  int code;
};

// The cursor-key forms of xterm and its kin in normal and application
// mode, the Home and End of the VT220 and rxvt families, and Page Up and
// Page Down.
constexpr SequenceEntry kSequences[] = {
    {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033[H", KEY_HOME},   {"\033[F", KEY_END},    {"\033OA", KEY_UP},    {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},   {"\033OH", KEY_HOME},  {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME},  {"\033[4~", KEY_END},   {"\033[7~", KEY_HOME}, {"\033[8~", KEY_END},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
};

constexpr std::uint32_t kCtrlC = 3;

TerminalInput KeyInput(Key key) { return {Kind::kKey, key}; }

TerminalInput DecodeKeyCode(std::uint32_t code) {
  if (code == KEY_RESIZE) return {Kind::kResize, {}};
  for (const KeyCodeEntry& entry : kKeyCodes)
    if (static_cast<std::uint32_t>(entry.code) == code) return KeyInput(entry.key);
  return {};
}

TerminalInput DecodeCharacter(std::uint32_t u) {
  switch (u) {
    case kCtrlC:
      return {Kind::kQuit, {}};
    case '\r':
    case '\n':
      return KeyInput(CharKey(keycode::kEnter));
    case 0x08:
    case 0x7F:
      return KeyInput(CharKey(keycode::kBackspace));
    default:
      break;
  }
  if (u < 0x80) return KeyInput(CharKey(static_cast<std::uint8_t>(u)));
  // Only letters and signs of the upper half: a typed symbol that code
  // page 437 keeps among its control codes (☺, ♥…) must not act as one.
  std::uint8_t c = UnicodeToCp437(u);
  if (c < 0x80) return {};
  return KeyInput(CharKey(c));
}

}  // namespace

TerminalInput DecodeTerminalInput(bool function_key, std::uint32_t value) {
  return function_key ? DecodeKeyCode(value) : DecodeCharacter(value);
}

void DefineKeySequences() {
  for (const SequenceEntry& entry : kSequences) define_key(entry.sequence, entry.code);
}

}  // namespace platform
