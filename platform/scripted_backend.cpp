// Key decoding and screen logging of the scripted backend.
#include "platform/scripted_backend.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/braille_render.h"
#include "platform/cp437.h"
#include "platform/page_keys.h"

namespace platform {
namespace {

// A byte that may still come after an Escape or a UTF-8 lead byte is
// waited for this long: the bytes of one key are written together, so
// they arrive within it, while a lone Escape is not held up noticeably.
constexpr int kSequenceWaitMs = 50;
// An LF counts as part of the Enter only when it is already there (or
// is in the same burst of bytes as the CR); a driver that sends an LF on
// its own after a CR means a second Enter.
constexpr int kLineFeedWaitMs = 10;

class StreamSource : public ByteSource {
 public:
  explicit StreamSource(std::istream& in) : in_(in) {}
  int Read() override {
    char c;
    if (!in_.get(c)) return -1;
    return static_cast<unsigned char>(c);
  }
  // The stream holds the whole input: reading never waits.
  bool Ready(int) override { return true; }

 private:
  std::istream& in_;
};

class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  int Read() override {
    if (next_ == end_ && !Fill()) return -1;
    return static_cast<unsigned char>(buffer_[next_++]);
  }
  bool Ready(int milliseconds) override {
    if (next_ < end_ || ended_) return true;
    pollfd entry{fd_, POLLIN, 0};
    int n;
    do {
      n = poll(&entry, 1, milliseconds);
    } while (n < 0 && errno == EINTR);
    // POLLHUP and POLLERR also mean that a read will not wait.
    return n > 0;
  }

 private:
  bool Fill() {
    if (ended_) return false;
    ssize_t n;
    do {
      n = read(fd_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    next_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
  }

  int fd_;
  std::array<char, 4096> buffer_;
  std::size_t next_ = 0, end_ = 0;
  bool ended_ = false;
};

}  // namespace

ScriptedBackend::ScriptedBackend(std::istream& in, std::ostream& out)
    : in_(std::make_unique<StreamSource>(in)), out_(out) {}

ScriptedBackend::ScriptedBackend(int fd, std::ostream& out)
    : in_(std::make_unique<FdSource>(fd)), out_(out) {}

ScriptedBackend::~ScriptedBackend() = default;

std::string ScriptedBackend::Render(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = Utf8FromCp437(screen.RowText(row));
    std::size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
    text += line;
    text += '\n';
  }
  text += "\f\n";
  return text;
}

void ScriptedBackend::BeginWait(const Screen& screen) {
  std::string dump = Render(screen);
  if (dumped_ && dump == last_dump_) return;
  out_ << dump;
  out_.flush();
  last_dump_ = std::move(dump);
  dumped_ = true;
}

Key ScriptedBackend::ShowGraphics(const GraphicsScreen& picture, const Screen& screen) {
  ShowAnsweredGraphics(picture, screen);
  return NextKey(screen);
}

void ScriptedBackend::ShowAnsweredGraphics(const GraphicsScreen& picture, const Screen&) {
  std::string dump = BrailleText(RenderBraille(picture, Screen::kCols, Screen::kRows)) + "\f\n";
  out_ << dump;
  out_.flush();
  // The text screen that follows is logged even when it did not change meanwhile.
  last_dump_ = std::move(dump);
  dumped_ = true;
}

int ScriptedBackend::Byte() {
  if (!pending_.empty()) {
    int b = pending_.front();
    pending_.pop_front();
    return b;
  }
  return in_->Read();
}

// The next byte when it is already waiting or comes within the time;
// -1 otherwise, and at the end of input.
int ScriptedBackend::Following(int milliseconds) {
  if (pending_.empty() && !in_->Ready(milliseconds)) return -1;
  return Byte();
}

bool ScriptedBackend::KeyWaiting() {
  int b = Following(0);
  if (b < 0) return false;
  Unread(b);
  return true;
}

Key ScriptedBackend::EscapeSequence() {
  int introducer = Following(kSequenceWaitMs);
  if (introducer != '[') {
    if (introducer >= 0) Unread(introducer);
    return CharKey(keycode::kEscape);
  }
  int final_byte = Following(kSequenceWaitMs);
  switch (final_byte) {
    case 'A':
      return ExtendedKey(scan::kUp);
    case 'B':
      return ExtendedKey(scan::kDown);
    case 'C':
      return ExtendedKey(scan::kRight);
    case 'D':
      return ExtendedKey(scan::kLeft);
    case 'H':
      return ExtendedKey(scan::kHome);
    case 'F':
      return ExtendedKey(scan::kEnd);
    case '5':
    case '6': {
      // Page Up and Page Down: ESC [ 5 ~ and ESC [ 6 ~.
      int tilde = Following(kSequenceWaitMs);
      if (tilde == '~') return ExtendedKey(final_byte == '5' ? scan::kPageUp : scan::kPageDown);
      if (tilde >= 0) Unread(tilde);
      break;
    }
    case '2': {
      int second = Following(kSequenceWaitMs);
      int tilde = second >= 0 ? Following(kSequenceWaitMs) : -1;
      if (second == '1' && tilde == '~') return ExtendedKey(scan::kF10);
      if (tilde >= 0) Unread(tilde);
      if (second >= 0) Unread(second);
      break;
    }
    default:
      break;
  }
  // Not a sequence we know: Escape, then the bytes as ordinary keys.
  if (final_byte >= 0) Unread(final_byte);
  Unread('[');
  return CharKey(keycode::kEscape);
}

Key ScriptedBackend::Utf8Letter(int lead) {
  std::string bytes(1, static_cast<char>(lead));
  int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
  for (int i = 0; i < extra; ++i) {
    int next = Following(kSequenceWaitMs);
    if (next < 0) break;
    if ((next & 0xC0) != 0x80) {
      Unread(next);
      break;
    }
    bytes += static_cast<char>(next);
  }
  std::size_t pos = 0;
  char32_t u = DecodeUtf8(bytes, pos);
  std::uint8_t c = u == 0xFFFFFFFF ? 0 : UnicodeToCp437(u);
  // A byte that is not UTF-8 is taken as a code page 437 character.
  if (u == 0xFFFFFFFF && bytes.size() == 1) return CharKey(static_cast<std::uint8_t>(lead));
  return CharKey(c ? c : '?');
}

Key ScriptedBackend::NextKey(const Screen&) {
  int b = Byte();
  if (b < 0) throw InputEnded();
  switch (b) {
    case '\r': {
      int next = Following(kLineFeedWaitMs);
      if (next >= 0 && next != '\n') Unread(next);
      return CharKey(keycode::kEnter);
    }
    case '\n':
      return CharKey(keycode::kEnter);
    case 0x7F:
    case 0x08:
      return CharKey(keycode::kBackspace);
    case 0x1B:
      return EscapeSequence();
    default:
      break;
  }
  if (b >= 0x80) return Utf8Letter(b);
  return CharKey(static_cast<std::uint8_t>(b));
}

}  // namespace platform
