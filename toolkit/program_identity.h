// The few texts by which the analyser's and the optimiser's screens differ.
#pragma once

#include <string>

namespace toolkit {

enum class Program { Analyser, Optimiser };

struct ProgramTexts {
  const char* name;             // the end screen's title: "TELIMOR"
  const char* command;          // the command, in messages on standard error: "telimor"
  const char* banner_line;      // first line of the banner box
  const char* banner_title;     // second line of the banner box
  const char* title_caption;    // caption of the start-up title screen
  const char* heading;          // heading of the menu screens' left panel
  const char* results_heading;  // heading of the result menus' left panel
  const char* summary;          // what the program does, in its usage text (UTF-8)
};

void SetProgram(Program program);
Program CurrentProgram();
const ProgramTexts& Texts();

}  // namespace toolkit
