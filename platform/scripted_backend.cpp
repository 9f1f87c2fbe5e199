// Key decoding and screen logging of the scripted backend.
#include "platform/scripted_backend.h"

#include "platform/cp437.h"

namespace platform {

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

int ScriptedBackend::Byte() {
  if (!pending_.empty()) {
    int b = pending_.front();
    pending_.pop_front();
    return b;
  }
  char c;
  if (!in_.get(c)) return -1;
  return static_cast<unsigned char>(c);
}

int ScriptedBackend::Peek() {
  int b = Byte();
  if (b >= 0) Unread(b);
  return b;
}

bool ScriptedBackend::KeyWaiting() { return Peek() >= 0; }

Key ScriptedBackend::EscapeSequence() {
  if (Peek() != '[') return CharKey(keycode::kEscape);
  Byte();
  int final_byte = Byte();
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
    case '2': {
      int second = Byte();
      int tilde = Byte();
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
    int next = Peek();
    if (next < 0 || (next & 0xC0) != 0x80) break;
    bytes += static_cast<char>(Byte());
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
    case '\r':
      if (Peek() == '\n') Byte();
      return CharKey(keycode::kEnter);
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
