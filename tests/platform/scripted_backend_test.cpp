#include "platform/scripted_backend.h"

#include <sstream>

#include "platform/console.h"
#include "support/scripted_console.h"

namespace {

using platform::CharKey;
using platform::ExtendedKey;

class ScriptedKeys : public ScriptedConsole {};

TEST_F(ScriptedKeys, DecodesTheFixedKeyContract) {
  Keys(
      "a\r\n\n\r\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[21~\x1bq\x7f\x08"
      "\xc3\xa9\xc3\xa8\xc3\xa0\xc3\xa7\xc2\xb0\x1b");
  const platform::Key expected[] = {
      CharKey('a'),      CharKey(13),       CharKey(13),       CharKey(13),       ExtendedKey(0x48),
      ExtendedKey(0x50), ExtendedKey(0x4D), ExtendedKey(0x4B), ExtendedKey(0x47), ExtendedKey(0x4F),
      ExtendedKey(0x44), CharKey(27),       CharKey('q'),      CharKey(8),        CharKey(8),
      CharKey(0x82),     CharKey(0x8A),     CharKey(0x85),     CharKey(0x87),     CharKey(0xF8),
      CharKey(27),
  };
  for (const platform::Key& key : expected) {
    platform::Key got = platform::ReadKey();
    EXPECT_EQ(got, key) << int(key.extended) << "/" << int(key.code);
  }
  EXPECT_THROW(platform::ReadKey(), platform::InputEnded);
}

TEST_F(ScriptedKeys, LogsTheScreenOnlyWhenItChanged) {
  Keys("abc");
  platform::Write(platform::Cp437FromUtf8("Bonjour é ╔"));
  platform::ReadKey();
  platform::ReadKey();
  platform::Write("!");
  platform::ReadKey();
  std::string first = "Bonjour é ╔\n" + std::string(24, '\n') + "\f\n";
  std::string second = "Bonjour é ╔!\n" + std::string(24, '\n') + "\f\n";
  EXPECT_EQ(Log(), first + second);
}

TEST_F(ScriptedKeys, LineInputDumpsOnceAndEchoes) {
  Keys(
      "12\x7f"
      "5\r");
  EXPECT_EQ(platform::ReadLine(), "15");
  EXPECT_EQ(Cells(1, 1, 3), "15 ");
  EXPECT_EQ(Log(), std::string(25, '\n') + "\f\n");
}

// The dialogue window is 75 columns wide: a 40-digit number typed after
// a 45-column prompt wraps, and Backspace must follow it back.
TEST_F(ScriptedKeys, LineEchoFollowsTheTextAcrossTheWrapBothWays) {
  const std::string digits = "1234567890123456789012345678901234567890";
  platform::SetWindow(4, 4, 78, 23);
  platform::Write(std::string(45, '.'));
  Keys(digits + std::string(6, '\x7f') + "\r");
  EXPECT_EQ(platform::ReadLine(), digits.substr(0, 34));
  EXPECT_EQ(Cells(4, 49, 78), digits.substr(0, 30));
  EXPECT_EQ(Cells(5, 4, 78), digits.substr(30, 4) + std::string(71, ' '));

  platform::Scr().Reset();
  platform::SetWindow(4, 4, 78, 23);
  platform::Write(std::string(45, '.'));
  Keys(digits + std::string(12, '\x7f') + "abcdef");
  EXPECT_THROW(platform::ReadLine(), platform::InputEnded);
  EXPECT_EQ(Cells(4, 49, 78), digits.substr(0, 28) + "ab");
  EXPECT_EQ(Cells(5, 4, 10), "cdef   ");
  EXPECT_EQ(platform::Scr().CursorCol(), 8);
  EXPECT_EQ(platform::Scr().CursorRow(), 5);
}

}  // namespace
