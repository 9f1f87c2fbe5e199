// The frame of a program's run: the console on standard input and output,
// the body, and the exit status of every way the run can end.
#pragma once

#include <functional>

namespace platform {

// Sets up the backend for standard input and output, runs `body` and
// gives the console back. Returns 0 when the body returns; otherwise,
// with the terminal already restored, writes one line naming `program`
// on standard error (none for Ctrl-C) and returns 1 when the terminal
// cannot show the screen or an unexpected error stopped the run, 3 when
// the input ended during a wait, 130 (a shell's status after Ctrl-C)
// when the user stopped the program.
int RunOnConsole(const char* program, const std::function<void()>& body);

}  // namespace platform
