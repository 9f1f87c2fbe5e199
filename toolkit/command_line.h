// The command line of both programs: --help and --version answer and stop, a program's own
// commands run without the screen, and the screens open only when no command is given.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolkit {

// The exit statuses of a command: done, no admissible design, a usage or data error, and
// stopped by Ctrl-C or SIGTERM (a shell's status after Ctrl-C).
inline constexpr int kStatusDone = 0;
inline constexpr int kStatusNoDesign = 1;
inline constexpr int kStatusUsage = 2;
inline constexpr int kStatusInterrupted = 130;

// A usage or data error found by a command: its French message (UTF-8) names the option,
// the file, the line and the value; the status is kStatusUsage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a program adds to the shared command line.
struct CommandFace {
  // Declares the program's options on the parser.
  std::function<void(CLI::App&)> declare;
  // The help of those options, an example each (UTF-8), placed in the usage text.
  std::string help;
  // The options that are commands: one at a time.
  std::vector<std::string> commands;
  // After the parse: runs the command asked for, writing its results on out and its
  // progress on err, and returns the status; nothing when no command was asked for.
  std::function<std::optional<int>(std::ostream& out, std::ostream& err)> run;
};

// Answers the arguments that follow the command: --help writes the usage and --version the
// version on out, wherever they stand, and the status is 0; a command of the face runs
// without the screen and gives its status; a second command, like anything else, writes what
// is wrong on err (and, for an option the parser does not know, the usage), and the status
// is 2. Without arguments, returns nothing
// and writes nothing: the program runs its screens.
std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err, const CommandFace& face = {});

}  // namespace toolkit
