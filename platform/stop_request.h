// Ctrl-C and SIGTERM during a run from the command line: the signal only raises a flag, and
// the long work polls it at points where every file it writes is whole.
#pragma once

namespace platform {

// Replaces the default action of SIGINT and SIGTERM (which would end the process wherever it
// is) by raising the flag.
void CatchStopSignals();

// True once SIGINT or SIGTERM has come since CatchStopSignals.
bool StopRequested();

}  // namespace platform
