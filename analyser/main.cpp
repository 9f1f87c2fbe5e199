// telimor: analysis of one cylindrical gear pair.
#include "analyser/analyser_menus.h"
#include "platform/printer.h"
#include "platform/program_run.h"
#include "toolkit/program_identity.h"
#include "toolkit/prompts.h"

int main() {
  toolkit::SetProgram(toolkit::Program::Analyser);
  return platform::RunOnConsole("telimor", [] {
    toolkit::ShowTitleScreen();
    platform::OpenPrinter();
    analyser::MainMenu();
    analyser::EndScreen();
  });
}
