/*
 * Feeds bytes to the scripted console and checks the keys decoded from them and the screens logged
 * on the way. The ScriptedKeys tests go through the console's global functions, while the
 * PipedKeys tests drive a ScriptedBackend over a pipe, where the time between bytes matters. Bytes
 * that arrive together can form one key, such as an arrow's escape sequence; a pause splits them
 * into separate keys. Once the input is used up, asking for a key throws InputEnded.
 */
#include "platform/scripted_backend.h"

#include <unistd.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/console.h"
#include "support/scripted_console.h"

namespace {

using platform::CharKey;
using platform::ExtendedKey;

class ScriptedKeys : public ScriptedConsole {};

TEST_F(ScriptedKeys, DecodesTheFixedKeyContract) {
  // "\r\n" is one Enter, so the five line-end bytes make three... the pair, then "\n" and "\r"
  // alone. An ESC that starts no known sequence is Escape, and the q after it stays a key; 0x7F
  // and 0x08 are both Backspace.
  Keys(
      "a\r\n\n\r\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[21~\x1b[5~\x1b[6~\x1bq\x7f\x08"
      "\xc3\xa9\xc3\xa8\xc3\xa0\xc3\xa7\xc2\xb0\x1b");
  const platform::Key expected[] = {
      CharKey('a'),      CharKey(13),       CharKey(13),       CharKey(13),       ExtendedKey(0x48),
      ExtendedKey(0x50), ExtendedKey(0x4D), ExtendedKey(0x4B), ExtendedKey(0x47), ExtendedKey(0x4F),
      ExtendedKey(0x44), ExtendedKey(0x49), ExtendedKey(0x51), CharKey(27),       CharKey('q'),
      CharKey(8),        CharKey(8),        CharKey(0x82),     CharKey(0x8A),     CharKey(0x85),
      CharKey(0x87),     CharKey(0xF8),     CharKey(27),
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
  // A logged screen is 25 rows without their trailing blanks, then a form feed on a line of its
  // own. The second ReadKey finds the screen unchanged and adds nothing.
  std::string first = "Bonjour é ╔\n" + std::string(24, '\n') + "\f\n";
  std::string second = "Bonjour é ╔!\n" + std::string(24, '\n') + "\f\n";
  EXPECT_EQ(Log(), first + second);
}

TEST_F(ScriptedKeys, LineInputDumpsOnceAndEchoes) {
  // The literal is split because "\x7f5" would be read as one longer hexadecimal escape.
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
  // The dots fill columns 4 to 48, leaving 30 cells up to column 78. Of the 34 digits that remain
  // after six Backspaces, the last four are on row 5.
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
  // Twelve Backspaces leave 28 digits, back on the first row; "ab" fills its last two cells and
  // "cdef" wraps again. With no Enter, the input ends inside ReadLine, and the echo stays on the
  // screen.
  Keys(digits + std::string(12, '\x7f') + "abcdef");
  EXPECT_THROW(platform::ReadLine(), platform::InputEnded);
  EXPECT_EQ(Cells(4, 49, 78), digits.substr(0, 28) + "ab");
  EXPECT_EQ(Cells(5, 4, 10), "cdef   ");
  EXPECT_EQ(platform::Scr().CursorCol(), 8);
  EXPECT_EQ(platform::Scr().CursorRow(), 5);
}

// Keys that come through a pipe, as from a program that waits for each
// screen before it sends the next key.
class PipedKeys : public ::testing::Test {
 protected:
  using Clock = std::chrono::steady_clock;

  void SetUp() override {
    ASSERT_EQ(pipe(fds_), 0);
    backend_ = std::make_unique<platform::ScriptedBackend>(fds_[0], log_);
  }
  void TearDown() override {
    // The sender is joined first because it may still be writing to the pipe that is closed next.
    if (sender_.joinable()) sender_.join();
    CloseWriteEnd();
    close(fds_[0]);
  }

  void Send(const std::string& bytes) {
    ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void SendLater(std::string bytes, int milliseconds) {
    // The bytes are captured by value, since SendLater returns before the thread uses them.
    sender_ = std::thread([this, bytes, milliseconds] {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
      Send(bytes);
    });
  }
  void CloseWriteEnd() {
    if (fds_[1] >= 0) close(fds_[1]);
    // The -1 lets a test close the write end itself and TearDown call this again without closing a
    // descriptor twice.
    fds_[1] = -1;
  }
  // The next key and how long it took to come.
  std::pair<platform::Key, Clock::duration> TimedKey() {
    Clock::time_point start = Clock::now();
    platform::Key key = backend_->NextKey(screen_);
    return {key, Clock::now() - start};
  }

  // Equal to the senders' delay; a key that comes in under half of it cannot have waited for the
  // later bytes.
  static constexpr auto kLate = std::chrono::milliseconds(400);
  int fds_[2] = {-1, -1};
  std::ostringstream log_;
  platform::Screen screen_;
  std::unique_ptr<platform::ScriptedBackend> backend_;
  std::thread sender_;
};

TEST_F(PipedKeys, CarriageReturnIsAnEnterAtOnceAndALaterLineFeedAnother) {
  Send("\r");
  // Sent together these two bytes would be one Enter. Here the first has already been delivered,
  // so the late line feed counts as a key of its own.
  SendLater("\n", 400);
  auto [key, waited] = TimedKey();
  EXPECT_EQ(key, CharKey(13));
  EXPECT_LT(waited, kLate / 2) << "the Enter must not wait for the next byte";
  EXPECT_EQ(TimedKey().first, CharKey(13));
}

TEST_F(PipedKeys, LoneEscapeIsAnEscapeAndDoesNotMergeWithLaterBytes) {
  Send("\x1b");
  SendLater("[C", 400);
  auto [key, waited] = TimedKey();
  EXPECT_EQ(key, CharKey(27));
  EXPECT_LT(waited, kLate / 2);
  EXPECT_EQ(TimedKey().first, CharKey('['));
  EXPECT_EQ(TimedKey().first, CharKey('C'));
}

TEST_F(PipedKeys, BytesSentTogetherKeepTheirSequences) {
  // The ESC followed by another ESC is a plain Escape, and the second one still opens the sequence
  // for 0x44.
  Send("\r\n\x1b[C\x1b\x1b[21~\xc3\xa9\n");
  CloseWriteEnd();
  const platform::Key expected[] = {CharKey(13),       ExtendedKey(0x4D), CharKey(27),
                                    ExtendedKey(0x44), CharKey(0x82),     CharKey(13)};
  for (const platform::Key& key : expected) EXPECT_EQ(backend_->NextKey(screen_), key);
  EXPECT_THROW(backend_->NextKey(screen_), platform::InputEnded);
}

TEST_F(PipedKeys, KeyWaitingDoesNotBlock) {
  EXPECT_FALSE(backend_->KeyWaiting());
  Send("x");
  EXPECT_TRUE(backend_->KeyWaiting());
  EXPECT_EQ(backend_->NextKey(screen_), CharKey('x'));
  CloseWriteEnd();
  // A closed pipe is readable at its end, yet no key is waiting: the end of input shows only when
  // NextKey throws.
  EXPECT_FALSE(backend_->KeyWaiting());
  EXPECT_THROW(backend_->NextKey(screen_), platform::InputEnded);
}

}  // namespace
