// Drives a program from a byte stream of keys and logs every screen the
// program waits on as 25 lines of UTF-8 followed by a form-feed line; a
// graphics screen is logged the same way, drawn in braille characters.
#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/backend.h"

namespace platform {

// Where the scripted keys come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Next byte, or -1 at the end of input; blocks until one comes.
  virtual int Read() = 0;
  // True when Read would return at once (a byte or the end of input),
  // after waiting at most `milliseconds` for that.
  virtual bool Ready(int milliseconds) = 0;
};

class ScriptedBackend : public Backend {
 public:
  // Keys from a stream that holds the whole input at once.
  ScriptedBackend(std::istream& in, std::ostream& out);
  // Keys from a file descriptor as they arrive, perhaps one at a time
  // from a program that waits for each screen before its next key.
  ScriptedBackend(int fd, std::ostream& out);
  ~ScriptedBackend() override;

  void BeginWait(const Screen& screen) override;
  Key NextKey(const Screen& screen) override;
  void Delay(const Screen&, int) override {}
  bool KeyWaiting() override;
  // Logs the picture as 80 x 25 braille cells, like a screen, then takes a key.
  Key ShowGraphics(const GraphicsScreen& picture, const Screen& screen) override;
  void ShowAnsweredGraphics(const GraphicsScreen& picture, const Screen& screen) override;

  // The screen as the log shows it.
  static std::string Render(const Screen& screen);

 private:
  int Byte();  // next byte or -1 at the end of input
  int Following(int milliseconds);
  void Unread(int byte) { pending_.push_front(byte); }
  Key EscapeSequence();
  Key Utf8Letter(int lead);

  std::unique_ptr<ByteSource> in_;
  std::ostream& out_;
  std::deque<int> pending_;
  std::string last_dump_;
  bool dumped_ = false;
};

}  // namespace platform
