// kovaren: search for a good cylindrical gear pair with a genetic algorithm.
#include "optimiser/optimiser_menus.h"
#include "toolkit/program_shell.h"

int main() { return toolkit::RunProgram(toolkit::Program::Optimiser, optimiser::MainMenu); }
