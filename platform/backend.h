// What the console needs from the outside world: keys in, screen out.
// The terminal backend draws the screen with ncursesw; the scripted
// backend reads keys from standard input and logs whole screens.
#pragma once

#include <stdexcept>

#include "platform/keys.h"
#include "platform/screen.h"

namespace platform {

// Standard input ended while the program waited for a key.
class InputEnded : public std::runtime_error {
 public:
  InputEnded() : std::runtime_error("input ended") {}
};

// The user asked the program to stop (Ctrl-C) while it waited for a key.
// It unwinds like InputEnded, so that the console is given back on the
// way out.
class Interrupted : public std::runtime_error {
 public:
  Interrupted() : std::runtime_error("interrupted") {}
};

class GraphicsScreen;

class Backend {
 public:
  virtual ~Backend() = default;
  // The program starts waiting for a key or a line: show the screen.
  virtual void BeginWait(const Screen& screen) = 0;
  // Next key; blocks. Throws InputEnded when no key can come any more,
  // Interrupted when the user stops the program.
  virtual Key NextKey(const Screen& screen) = 0;
  // Output happened outside a wait (long output may be shown meanwhile).
  virtual void Changed(const Screen& /*screen*/) {}
  virtual void Delay(const Screen& screen, int milliseconds) = 0;
  // True when a key is waiting to be read.
  virtual bool KeyWaiting() { return false; }
  // Shows the picture in place of the text screen until a key comes, then gives the text
  // screen back as it was. Returns the key; throws like NextKey.
  virtual Key ShowGraphics(const GraphicsScreen& picture, const Screen& screen) = 0;
  // The picture whose wait a key typed ahead already ends: a log keeps it, a terminal has
  // nothing to show.
  virtual void ShowAnsweredGraphics(const GraphicsScreen& /*picture*/, const Screen& /*screen*/) {}
};

}  // namespace platform
