// telimor: analysis of one cylindrical gear pair.
#include <string>
#include <vector>

#include "analyser/analyser_menus.h"
#include "analyser/analysis_command.h"
#include "toolkit/program_shell.h"

// Starts the analyser through toolkit::RunProgram with its main menu, its command and the
// arguments, without the program name in argv[0].
int main(int argc, char** argv) {
  return toolkit::RunProgram(toolkit::Program::Analyser, analyser::MainMenu,
                             std::vector<std::string>(argv + 1, argv + argc),
                             analyser::AnalysisCommand());
}
