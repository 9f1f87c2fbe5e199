// Start and end of a program.
#include "toolkit/program_shell.h"

#include <csignal>
#include <iostream>

#include "platform/console.h"
#include "platform/installed_data.h"
#include "platform/printer.h"
#include "platform/program_run.h"
#include "toolkit/bar_menu.h"
#include "toolkit/command_line.h"
#include "toolkit/frames.h"
#include "toolkit/prompts.h"

namespace toolkit {

int RunProgram(Program program, const std::function<void()>& main_menu,
               const std::vector<std::string>& arguments, const CommandFace& face) {
  SetProgram(program);
  // A file that outgrows the user's size limit is a write that fails, reported like any other,
  // rather than a signal that kills the program and loses what it holds.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::UseInstalledData(Texts().command);
  if (std::optional<int> status = AnswerArguments(arguments, std::cout, std::cerr, face))
    return *status;
  return platform::RunOnConsole(Texts().command, [&] {
    ShowTitleScreen();
    platform::OpenPrinter();
    main_menu();
    EndScreen();
  });
}

void EndScreen() {
  MenuScreenBackground();
  platform::SetWindow(1, 10, 80, 15);
  OpenTitledScreen(true, Texts().name);
  WriteAt(39, 3, "FIN");
  platform::ReadLine();
  platform::ClearWindow();
}

}  // namespace toolkit
