// Drives a program from a byte stream of keys and logs every screen the
// program waits on as 25 lines of UTF-8 followed by a form-feed line.
#pragma once

#include <deque>
#include <istream>
#include <ostream>
#include <string>

#include "platform/backend.h"

namespace platform {

class ScriptedBackend : public Backend {
 public:
  ScriptedBackend(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  void BeginWait(const Screen& screen) override;
  Key NextKey(const Screen& screen) override;
  void Delay(const Screen&, int) override {}
  bool KeyWaiting() override;

  // The screen as the log shows it.
  static std::string Render(const Screen& screen);

 private:
  int Byte();  // next byte or -1 at the end of input
  int Peek();
  void Unread(int byte) { pending_.push_front(byte); }
  Key EscapeSequence();
  Key Utf8Letter(int lead);

  std::istream& in_;
  std::ostream& out_;
  std::deque<int> pending_;
  std::string last_dump_;
  bool dumped_ = false;
};

}  // namespace platform
