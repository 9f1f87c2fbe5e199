// The terminal backend while work writes to the screen: at most one frame a refresh interval
// reaches the terminal, and a wait for a key shows the latest screen first.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/screen.h"
#include "platform/terminal_backend.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 5000;
constexpr const char* kLastWords = "fin du travail";

struct Session {
  std::string before_key;  // all the terminal got until the key was typed
  long work_ms = -1;       // how long the child wrote
  int exit_code = -1;
};

// A child on an 80 x 25 pseudo-terminal writes kLines lines of 70 characters as fast as it
// can, telling the backend after each one, then its last words, and waits for a key.
Session WriteWhileWorking() {
  int timing[2];
  if (pipe(timing) != 0) return {};
  winsize size{25, 80, 0, 0};
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    try {
      TerminalBackend backend;
      Screen screen;
      const auto start = Clock::now();
      for (int i = 1; i <= kLines; ++i) {
        std::string line = "ligne " + std::to_string(i) + " ";
        line.resize(70, '.');
        screen.WriteLine(line);
        backend.Changed(screen);
      }
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
      const std::string text = std::to_string(ms);
      (void)!write(timing[1], text.data(), text.size());
      screen.Write(kLastWords);
      backend.BeginWait(screen);
      const Key key = backend.NextKey(screen);
      backend.Shutdown();
      _exit(key.code == 'x' ? 0 : 1);
    } catch (...) {
      _exit(2);
    }
  }
  close(timing[1]);
  Session session;
  std::string output;
  bool keyed = false;
  const auto start = Clock::now();
  auto quiet_since = start;
  while (Clock::now() - start < std::chrono::seconds(30)) {
    pollfd entry{master, POLLIN, 0};
    if (poll(&entry, 1, 20) > 0) {
      char buffer[65536];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;  // the child has ended
      output.append(buffer, static_cast<std::size_t>(n));
      quiet_since = Clock::now();
    }
    // The key goes once the last words are out and the terminal has been quiet a moment.
    if (!keyed && output.find(kLastWords) != std::string::npos &&
        Clock::now() - quiet_since > std::chrono::milliseconds(200)) {
      keyed = true;
      session.before_key = output;
      (void)!write(master, "x", 1);
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  char ms[32] = {};
  if (read(timing[0], ms, sizeof ms - 1) > 0) session.work_ms = std::atol(ms);
  close(timing[0]);
  session.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return session;
}

TEST(TerminalRefresh, WorkSendsAFrameAnIntervalAndTheWaitShowsTheLatestScreen) {
  const Session session = WriteWhileWorking();
  ASSERT_EQ(session.exit_code, 0);
  ASSERT_GE(session.work_ms, 0);
  EXPECT_NE(session.before_key.find(kLastWords), std::string::npos) << "the final screen";
  // The frames of a scrolling screen are some hundred bytes each (the first one is the whole
  // screen); a frame for every line would send each line's 70 characters at least, 350 kB.
  const long frames = session.work_ms / 33 + 2;
  EXPECT_LT(static_cast<long>(session.before_key.size()), 8192 + frames * 1024)
      << frames << " frames in " << session.work_ms << " ms";
}

}  // namespace
}  // namespace platform
