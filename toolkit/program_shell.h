// The frame of both programs: title screen, printer, main menu, end screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/command_line.h"
#include "toolkit/program_identity.h"

namespace toolkit {

// Runs the program on the console: the title screen and its wait for the space bar, the
// printer opened, the main menu until it returns, the end screen. Arguments (those after
// the command) are answered without opening the screen, the face's commands among them.
// Returns the exit status.
int RunProgram(Program program, const std::function<void()>& main_menu,
               const std::vector<std::string>& arguments, const CommandFace& face = {});

// "FIN" under the program's name, until Enter.
void EndScreen();

}  // namespace toolkit
