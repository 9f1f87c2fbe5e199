// Whether the terminal named by TERM can show the screen, asked of its
// description before anything is written to it.
#pragma once

#include <stdexcept>

namespace platform {

// The terminal cannot show the screen; what() is the French reason.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TerminalUnusable when TERM is not set, names a terminal that is
// not described, or one that cannot place the cursor (TERM=dumb).
void CheckTerminal();

}  // namespace platform
