// Keys, echoed lines and the short forms of the console.
#include "platform/console.h"

namespace platform {

// Keys kept by type-ahead answer a read before the backend is asked, and both ReadKey and the line
// editor draw on that one queue through NextKey. Setting a backend empties the queue, so keys kept
// under the old one are lost. A backend must be set before any read, delay or Write, since these
// dereference it unchecked. The free functions at the end forward to the single console and its
// screen.
void Console::SetBackend(std::unique_ptr<Backend> backend) {
  backend_ = std::move(backend);
  typed_ahead_.clear();
}

Key Console::ReadKey() {
  backend_->BeginWait(screen_);
  return NextKey();
}

Key Console::NextKey() {
  if (typed_ahead_.empty()) return backend_->NextKey(screen_);
  const Key key = typed_ahead_.front();
  typed_ahead_.pop_front();
  return key;
}

std::optional<Key> Console::WaitingKey() {
  if (!backend_->KeyWaiting()) return std::nullopt;
  return backend_->NextKey(screen_);
}

// The dereference holds because, with false, the loop can end only on Enter, so a string, perhaps
// empty, comes back.
std::string Console::ReadLine() { return *ReadEchoedLine(false); }

std::optional<std::string> Console::ReadLineOrEscape() { return ReadEchoedLine(true); }

std::optional<std::string> Console::ReadEchoedLine(bool escape_gives_up) {
  backend_->BeginWait(screen_);
  std::string line;
  for (;;) {
    Key key = NextKey();
    // Tested first because an extended key's code is a scan code: Up is 0x48, which would
    // otherwise be added as 'H'.
    if (key.extended) continue;
    if (key.code == keycode::kEnter) break;
    if (key.code == keycode::kEscape && escape_gives_up) return std::nullopt;
    if (key.code == keycode::kBackspace) {
      // On an empty line nothing is erased, so a prompt before it stays.
      if (!line.empty()) {
        line.pop_back();
        screen_.EraseBack();
      }
      continue;
    }
    // Escape (27) also ends here when it may not give the line up.
    if (key.code < 0x20) continue;
    line += static_cast<char>(key.code);
    screen_.Put(key.code);
  }
  screen_.Put('\r');
  screen_.Put('\n');
  return line;
}

void Console::Delay(int milliseconds) { backend_->Delay(screen_, milliseconds); }

Console& Con() {
  static Console console;
  return console;
}

void Write(std::string_view cp437) {
  Scr().Write(cp437);
  Con().Changed();
}
void WriteLine(std::string_view cp437) {
  Scr().WriteLine(cp437);
  Con().Changed();
}
void GotoXY(int x, int y) { Scr().GotoXY(x, y); }
void SetWindow(int left, int top, int right, int bottom) {
  Scr().SetWindow(left, top, right, bottom);
}
void ClearWindow() { Scr().ClearWindow(); }
void ClearToEndOfLine() { Scr().ClearToEndOfLine(); }
void InsertLine() { Scr().InsertLine(); }
void SetAttr(std::uint8_t attr) { Scr().SetAttr(attr); }
std::uint8_t Attr() { return Scr().Attr(); }
void TextColor(std::uint8_t colour) { Scr().TextColor(colour); }
Key ReadKey() { return Con().ReadKey(); }
std::string ReadLine() { return Con().ReadLine(); }
std::optional<std::string> ReadLineOrEscape() { return Con().ReadLineOrEscape(); }
void Delay(int milliseconds) { Con().Delay(milliseconds); }
Key ShowGraphics(const GraphicsScreen& picture) { return Con().ShowGraphics(picture); }

}  // namespace platform
