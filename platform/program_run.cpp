// Start and end of a program's run on the console.
#include "platform/program_run.h"

#include <cstdio>
#include <exception>

#include "platform/backend_factory.h"
#include "platform/console.h"
#include "platform/terminal_check.h"

namespace platform {
namespace {

// Runs the body between installing and removing the console backend, and turns the exceptions
// caught here into an exit status. The backend is removed before a message is printed, so the text
// goes out after the console is given back.
constexpr int kStatusFailed = 1;
constexpr int kStatusInputEnded = 3;
constexpr int kStatusInterrupted = 130;

}  // namespace

int RunOnConsole(const char* program, const std::function<void()>& body) {
  int status = 0;
  try {
    Con().SetBackend(MakeBackendForStdio());
    body();
    Con().SetBackend(nullptr);
  } catch (const TerminalUnusable& error) {
    // MakeBackendForStdio is evaluated before SetBackend is called, so when it throws there is no
    // new backend to remove.
    std::fprintf(stderr, "%s : terminal inutilisable : %s.\n", program, error.what());
    status = kStatusFailed;
  } catch (const InputEnded&) {
    Con().SetBackend(nullptr);
    std::fprintf(stderr, "%s : l'entrée standard s'est terminée pendant une attente de saisie\n",
                 program);
    status = kStatusInputEnded;
  } catch (const Interrupted&) {
    Con().SetBackend(nullptr);
    status = kStatusInterrupted;
  } catch (const std::exception& error) {
    Con().SetBackend(nullptr);
    std::fprintf(stderr, "%s : erreur interne : %s\n", program, error.what());
    status = kStatusFailed;
  }
  return status;
}

}  // namespace platform
