// Turns what ncursesw's get_wch reads into the keys the programs know.
#pragma once

#include <cstdint>

#include "platform/keys.h"

namespace platform {

// What one read from the terminal asks of the backend.
struct TerminalInput {
  enum class Kind { kKey, kIgnored, kResize, kQuit };
  Kind kind = Kind::kIgnored;
  Key key;
  bool operator==(const TerminalInput&) const = default;
};

// `value` is a KEY_* code when get_wch returned KEY_CODE_YES
// (`function_key`), otherwise a Unicode character.
TerminalInput DecodeTerminalInput(bool function_key, std::uint32_t value);

// Teaches the current curses screen both common forms of the arrows,
// Home and End (ESC [ x and ESC O x): many terminals send the first
// whatever mode their description assumes.
void DefineKeySequences();

}  // namespace platform
