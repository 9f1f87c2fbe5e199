// The console every screen of the programs writes to: the screen model
// plus keys and lines from the active backend.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace platform {

class Console {
 public:
  Screen& screen() { return screen_; }
  void SetBackend(std::unique_ptr<Backend> backend);
  Backend* backend() { return backend_.get(); }

  // One key, without echo.
  Key ReadKey();
  // One echoed line: Backspace removes the last character from the line
  // and from the screen, across the window's edge too; Enter ends
  // the line and moves the cursor to the next row. Code page 437 text.
  std::string ReadLine();
  // The same, but Escape gives the line up: nothing is returned.
  std::optional<std::string> ReadLineOrEscape();
  void Delay(int milliseconds);
  bool KeyWaiting() { return !typed_ahead_.empty() || backend_->KeyWaiting(); }
  // The next key the keyboard holds, without waiting: nothing when none is waiting. Keys
  // kept by TypeAhead are not among them.
  std::optional<Key> WaitingKey();
  // Keeps a key read while the program was busy for the next read, after any kept before.
  void TypeAhead(Key key) { typed_ahead_.push_back(key); }
  // The graphics screen in place of the text screen until a key is pressed; a key typed
  // ahead is that key, as it is for every other wait.
  Key ShowGraphics(const GraphicsScreen& picture) {
    if (typed_ahead_.empty()) return backend_->ShowGraphics(picture, screen_);
    backend_->ShowAnsweredGraphics(picture, screen_);
    const Key key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
  }
  // Lets the backend show long output while it is being written.
  void Changed() { backend_->Changed(screen_); }

 private:
  std::optional<std::string> ReadEchoedLine(bool escape_gives_up);
  Key NextKey();

  Screen screen_;
  std::unique_ptr<Backend> backend_;
  std::deque<Key> typed_ahead_;
};

// The program's console.
Console& Con();

// Short forms used by every screen of the programs.
inline Screen& Scr() { return Con().screen(); }
void Write(std::string_view cp437);
void WriteLine(std::string_view cp437 = {});
void GotoXY(int x, int y);
void SetWindow(int left, int top, int right, int bottom);
void ClearWindow();
void ClearToEndOfLine();
void InsertLine();
void SetAttr(std::uint8_t attr);
std::uint8_t Attr();
void TextColor(std::uint8_t colour);
Key ReadKey();
std::string ReadLine();
std::optional<std::string> ReadLineOrEscape();
void Delay(int milliseconds);
Key ShowGraphics(const GraphicsScreen& picture);

}  // namespace platform
