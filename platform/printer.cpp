// The printer stand-in: one spooler job per printing, or lines appended to the file LPT1.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/text_file.h"

namespace platform {
namespace {

using literals::operator""_cp;
using Clock = std::chrono::steady_clock;

constexpr const char* kDevice = "LPT1";
bool use_spooler = false;
std::chrono::milliseconds spooler_timeout = kSpoolerTimeLimit;

bool ExecutableOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest = path;
  for (;;) {
    std::size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    struct stat info;
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

// The lines of a file, or none when it cannot be read.
std::vector<std::string> ReadLines(const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream in(ResolveFileName(name), std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

[[noreturn]] void RunSpoolerChild(int read_end) {
  // Its own process group, so a spooler that hangs is stopped with everything it started.
  setpgid(0, 0);
  dup2(read_end, STDIN_FILENO);
  // lp reports its job number on standard output: keep it off the program's screen.
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  char lp[] = "lp";
  char silent[] = "-s";
  char* argv[] = {lp, silent, nullptr};
  execvp(lp, argv);
  _exit(127);
}

int MillisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Writes the job to the spooler's input; returns 0, an errno value, or ETIMEDOUT.
int FeedSpooler(int fd, std::string_view text, Clock::time_point deadline) {
  // A spooler that quits early must not take the program down with SIGPIPE.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  int error = 0;
  while (!text.empty() && error == 0) {
    pollfd ready{fd, POLLOUT, 0};
    int polled = poll(&ready, 1, MillisecondsLeft(deadline));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      error = polled == 0 ? ETIMEDOUT : errno;
      break;
    }
    ssize_t n = write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno != EINTR && errno != EAGAIN) error = errno;
      continue;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  sigaction(SIGPIPE, &previous, nullptr);
  return error;
}

// Waits for the spooler until the deadline; a spooler still running then is stopped with
// its whole process group.
bool ReapSpooler(pid_t pid, Clock::time_point deadline, int& status) {
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) return false;
    if (Clock::now() >= deadline) {
      kill(-pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void SendToSpooler(const std::string& job) {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw FileError(kDevice, ReasonFromErrno(errno));
  // Only the program's end is non-blocking: a write never waits past the deadline, even
  // for a job larger than the pipe holds, while the spooler reads as usual.
  fcntl(pipe_ends[1], F_SETFL, fcntl(pipe_ends[1], F_GETFL) | O_NONBLOCK);
  pid_t pid = fork();
  if (pid < 0) {
    int error = errno;
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    throw FileError(kDevice, ReasonFromErrno(error));
  }
  if (pid == 0) RunSpoolerChild(pipe_ends[0]);
  // Set on both sides, so the group exists whichever runs first.
  setpgid(pid, pid);
  close(pipe_ends[0]);
  const Clock::time_point deadline = Clock::now() + spooler_timeout;
  int write_error = FeedSpooler(pipe_ends[1], job, deadline);
  close(pipe_ends[1]);
  int status = 0;
  if (!ReapSpooler(pid, deadline, status) || write_error == ETIMEDOUT)
    throw FileError(kDevice, "le spouleur d'impression ne répond pas"_cp);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    throw FileError(kDevice, "commande d'impression lp introuvable"_cp);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw FileError(kDevice, "l'impression a été refusée par le spouleur"_cp);
  if (write_error != 0) throw FileError(kDevice, ReasonFromErrno(write_error));
}

}  // namespace

void OpenPrinter() { use_spooler = ExecutableOnPath("lp"); }

void SetPrinterSpoolerForTests(bool spooler, std::chrono::milliseconds timeout) {
  use_spooler = spooler;
  spooler_timeout = timeout;
}

PrintedTo PrintTextFile(const std::string& name) {
  std::vector<std::string> lines = ReadLines(name);
  if (lines.empty()) return PrintedTo::Nothing;
  std::string job;
  for (const std::string& line : lines) {
    job += line;
    job += '\n';
  }
  if (!use_spooler) {
    AppendTextFile(kDevice, job);
    return PrintedTo::DeviceFile;
  }
  SendToSpooler(job);
  return PrintedTo::Spooler;
}

std::string PrintedToText(PrintedTo where) {
  switch (where) {
    case PrintedTo::Spooler:
      return Cp437FromUtf8("Envoyé à l'imprimante (lp)");
    case PrintedTo::DeviceFile:
      return Cp437FromUtf8("Ajouté au fichier LPT1");
    case PrintedTo::Nothing:
      break;
  }
  return Cp437FromUtf8("Rien à imprimer");
}

}  // namespace platform
