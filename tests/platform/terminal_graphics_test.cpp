// The terminal backend showing a graphics screen on a pseudo-terminal: the device attributes
// query, then a sixel image or braille characters, and the text screen back after the key.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sixel.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/screen.h"
#include "platform/terminal_backend.h"

namespace platform {
namespace {

struct Session {
  std::string before_key;  // what the terminal got from the query's answer to the key
  std::string after_key;
  int exit_code = -1;
};

// Runs a terminal backend in a child process on a fresh 100 x 30 pseudo-terminal; answers its
// device attributes query with `answer` (none when empty), sends "x" once the picture is out,
// and collects the output.
Session ShowOnPseudoTerminal(const std::string& answer) {
  winsize size{30, 100, 0, 0};
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    try {
      TerminalBackend backend;
      Screen screen;
      screen.Write("texte du menu");
      GraphicsScreen picture;
      picture.SetColour(4);
      picture.Line(0, 0, 639, 479);
      picture.SetColour(15);
      picture.Text(300, 40, "Moyenne");
      const Key key = backend.ShowGraphics(picture, screen);
      backend.Shutdown();
      _exit(key.code == 'x' ? 0 : 1);
    } catch (...) {
      _exit(2);
    }
  }
  Session session;
  std::string output;
  bool answered = false, keyed = false;
  std::size_t key_at = 0;
  const auto start = std::chrono::steady_clock::now();
  auto quiet_since = start;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    pollfd entry{master, POLLIN, 0};
    if (poll(&entry, 1, 50) > 0) {
      char buffer[65536];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;  // the child has ended
      output.append(buffer, static_cast<std::size_t>(n));
      quiet_since = std::chrono::steady_clock::now();
    }
    if (!answered && output.find("\033[c") != std::string::npos) {
      answered = true;
      if (!answer.empty()) (void)!write(master, answer.data(), answer.size());
    }
    // The key goes once the picture is out, as a whole sixel image or with its text written,
    // and the terminal has been quiet for a moment.
    const std::size_t image = output.find("\033P");
    const bool drawn =
        output.find("Moyenne") != std::string::npos ||
        (image != std::string::npos && output.find("\033\\", image) != std::string::npos);
    if (answered && drawn && !keyed &&
        std::chrono::steady_clock::now() - quiet_since > std::chrono::milliseconds(200)) {
      keyed = true;
      key_at = output.size();
      (void)!write(master, "x", 1);
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  session.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::size_t query = output.find("\033[c");
  if (query != std::string::npos && keyed) {
    session.before_key = output.substr(query, key_at - query);
    session.after_key = output.substr(key_at);
  }
  return session;
}

// Braille characters, U+2801 to U+28FF, in UTF-8 output.
int BrailleCount(const std::string& output) {
  int count = 0;
  for (std::size_t i = 0; i + 2 < output.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(output[i]);
    const auto b1 = static_cast<unsigned char>(output[i + 1]);
    if (b0 == 0xE2 && b1 >= 0xA0 && b1 <= 0xA3) ++count;
  }
  return count;
}

TEST(TerminalGraphicsTest, SixelTerminalGetsTheImage) {
  const Session session = ShowOnPseudoTerminal("\033[?62;4;22c");
  EXPECT_EQ(session.exit_code, 0);
  const std::size_t start = session.before_key.find("\033P");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = session.before_key.find("\033\\", start);
  ASSERT_NE(end, std::string::npos);
  std::string sixels = session.before_key.substr(start, end + 2 - start);
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  ASSERT_EQ(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixels.data()),
                             static_cast<int>(sixels.size()), &pixels, &width, &height, &palette,
                             &colours, nullptr),
            SIXEL_OK);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  // The diagonal is red (sixel colours are percentages: 170 comes back as 171).
  const int index = pixels[240 * 640 + 320];
  EXPECT_NEAR(palette[3 * index], 0xAA, 2);
  EXPECT_EQ(palette[3 * index + 1], 0);
  free(pixels);
  free(palette);
  EXPECT_EQ(BrailleCount(session.before_key), 0);
  EXPECT_NE(session.after_key.find("texte du menu"), std::string::npos);
}

TEST(TerminalGraphicsTest, OtherTerminalsGetBrailleOverTheirWholeSize) {
  for (const std::string answer : {"\033[?1;2c", ""}) {  // tmux's answer, and no answer
    SCOPED_TRACE(answer.empty() ? "no answer" : "tmux");
    const Session session = ShowOnPseudoTerminal(answer);
    EXPECT_EQ(session.exit_code, 0);
    EXPECT_EQ(session.before_key.find("\033P"), std::string::npos);
    EXPECT_NE(session.before_key.find("Moyenne"), std::string::npos);
    // The diagonal crosses every column of the 100 x 30 terminal.
    EXPECT_GE(BrailleCount(session.before_key), 100) << session.before_key;
    EXPECT_NE(session.after_key.find("texte du menu"), std::string::npos);
  }
}

}  // namespace
}  // namespace platform
