// Terminal or scripted backend, by what standard input and output are.
#include "platform/backend_factory.h"

#include <unistd.h>

#include <iostream>

#include "platform/scripted_backend.h"
#include "platform/terminal_backend.h"

namespace platform {

std::unique_ptr<Backend> MakeBackendForStdio() {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::make_unique<TerminalBackend>();
  return std::make_unique<ScriptedBackend>(STDIN_FILENO, std::cout);
}

}  // namespace platform
