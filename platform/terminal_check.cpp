// The terminal's description, read without writing to the terminal.
#include "platform/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {

void CheckTerminal() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw TerminalUnusable("variable TERM non définie");
  const std::string cannot_place = std::string("« ") + term + " » ne sait pas placer le curseur";
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    // 1: a printing terminal, described but without a screen.
    if (error == 1) throw TerminalUnusable(cannot_place);
    throw TerminalUnusable(std::string("type « ") + term + " » inconnu");
  }
  const char* cup = tigetstr("cup");
  const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(set_curterm(nullptr));
  if (!addressable) throw TerminalUnusable(cannot_place);
}

}  // namespace platform
