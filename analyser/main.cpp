// telimor: analysis of one cylindrical gear pair.
#include <cstdio>
#include <exception>

#include "analyser/analyser_menus.h"
#include "platform/backend_factory.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "toolkit/program_identity.h"
#include "toolkit/prompts.h"

int main() {
  toolkit::SetProgram(toolkit::Program::Analyser);
  platform::Con().SetBackend(platform::MakeBackendForStdio());
  int status = 0;
  try {
    toolkit::ShowTitleScreen();
    platform::OpenPrinter();
    analyser::MainMenu();
    analyser::EndScreen();
  } catch (const platform::InputEnded&) {
    platform::Con().SetBackend(nullptr);
    std::fputs("telimor : l'entrée standard s'est terminée pendant une attente de saisie\n",
               stderr);
    status = 3;
  } catch (const std::exception& error) {
    platform::Con().SetBackend(nullptr);
    std::fprintf(stderr, "telimor : erreur interne : %s\n", error.what());
    status = 1;
  }
  platform::Con().SetBackend(nullptr);
  return status;
}
