// The printer LPT1: the system's print spooler when there is one, otherwise a file named
// LPT1 in the current directory that collects what is printed.
#pragma once

#include <string>

namespace platform {

// Chooses the printer once at start-up: the spooler when "lp" is found on PATH. Never
// fails and never waits; a missing printer only shows when something is printed.
void OpenPrinter();

// Prints a text file of the current directory line by line, each line followed by a line
// end. With the spooler the whole file is one job, sent as UTF-8; without it the code page
// 437 lines are appended unchanged to the file LPT1. A file that cannot be read prints
// nothing. Throws FileError naming LPT1 when the printer fails.
void PrintTextFile(const std::string& name);

// Tests choose the way without depending on the machine's PATH.
void SetPrinterSpoolerForTests(bool use_spooler);

}  // namespace platform
