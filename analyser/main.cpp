// telimor: analysis of one cylindrical gear pair.
#include "analyser/analyser_menus.h"
#include "toolkit/program_shell.h"

int main() { return toolkit::RunProgram(toolkit::Program::Analyser, analyser::MainMenu); }
