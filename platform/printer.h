// The printer LPT1: the system's print spooler when there is one, otherwise a file named
// LPT1 in the current directory that collects what is printed.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// Chooses the printer once at start-up: the spooler when "lp" is found on PATH. Never
// fails and never waits; a missing printer only shows when something is printed.
void OpenPrinter();

// A spooler that takes longer than this to accept a page set is stopped and treated as
// absent, so a broken print service holds the program no longer.
inline constexpr std::chrono::milliseconds kSpoolerTimeLimit{10'000};

// Where a printing went.
enum class PrintedTo { Nothing, Spooler, DeviceFile };

// Prints a text file of the current directory line by line, each line followed by a line
// end. The file's bytes pass unchanged (the files printed are written in UTF-8): with the
// spooler the whole file is one job; without it the lines are appended to the file LPT1. A
// file that cannot be read prints nothing. A spooler still running at the time limit is stopped.
// Throws FileError naming LPT1 when the printer fails.
PrintedTo PrintTextFile(const std::string& name);

// Where the pages went, in words for the screen (code page 437).
std::string PrintedToText(PrintedTo where);

// Tests choose the way without depending on the machine's PATH, and may shorten the
// spooler's time limit.
void SetPrinterSpoolerForTests(bool use_spooler,
                               std::chrono::milliseconds timeout = kSpoolerTimeLimit);

}  // namespace platform
