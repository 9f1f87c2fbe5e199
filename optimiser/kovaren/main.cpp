// kovaren: search for a good cylindrical gear pair with a genetic algorithm.
#include <string>
#include <vector>

#include "optimiser/kovaren/optimiser_commands.h"
#include "optimiser/kovaren/optimiser_menus.h"
#include "toolkit/program_shell.h"

int main(int argc, char** argv) {
  return toolkit::RunProgram(toolkit::Program::Optimiser, optimiser::MainMenu,
                             std::vector<std::string>(argv + 1, argv + argc),
                             optimiser::OptimiserCommands());
}
