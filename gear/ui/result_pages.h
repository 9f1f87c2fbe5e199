// The five result pages, written line by line to the screen or to a text file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gear/calc/gear_data.h"
#include "toolkit/program_identity.h"

namespace gear {

// Screen: the page pauses for Enter at its end. File: it runs straight through (result
// files and the printer work file).
enum class OutputKind : char { Screen = '1', File = '2' };

// Where the page lines go: the console's active window, or the text of a file of the
// current directory that Close writes in one piece, in UTF-8 for the people who read it.
class ResultOutput {
 public:
  static ResultOutput Console() { return ResultOutput(); }
  static ResultOutput File(std::string name) { return ResultOutput(std::move(name)); }
  // The lines kept in memory, as a file would receive them; Close writes nothing. No screen
  // stands behind it: the command line draws the pages with no console.
  static ResultOutput Memory() {
    ResultOutput out{std::string()};
    out.screen_ = false;
    return out;
  }

  bool ToConsole() const { return !file_; }
  // Code page 437 text, then a line end.
  void WriteLine(std::string_view cp437 = {});
  // The colour of the console's next lines, and a line of the console alone: the screen
  // behind the output has them, a file written from the screens too; Memory has none.
  void TextColor(std::uint8_t colour);
  void ScreenLine();
  // Writes the file (an existing one of that name is replaced); nothing for the console.
  // Throws FileError.
  void Close();
  // What a file would receive so far (UTF-8).
  std::string Utf8Text() const;

 private:
  ResultOutput() = default;
  explicit ResultOutput(std::string name) : file_(std::move(name)) {}

  std::optional<std::string> file_;
  std::string text_;
  bool screen_ = true;
};

// On screen only: the red "retour chariot pour continuer" and a wait for Enter.
void ContinuePrompt(OutputKind kind);

// The pages' number format v:width:decimals. A value that is not a number (only data the
// dialogues refuse can give one) keeps its field's room, blank.
std::string Fixed(double v, int width, int decimals);

// The page's last blank line, and on screen one more and the pause.
void EndPage(ResultOutput& out, OutputKind kind);

void ShowInputData(ResultOutput& out, OutputKind kind, const GearData& g, toolkit::Program program);

// The working geometry with both interference verdicts; stores the pinion's envelope
// volume Vol1 and, in the analyser, shows it in the page on screen only.
void ShowWorkingGeometry(ResultOutput& out, OutputKind kind, GearData& g, toolkit::Program program);

// The two interference verdict lines, approach then recess.
void CheckInterference(ResultOutput& out, const GearData& g);

void ShowPowerData(ResultOutput& out, OutputKind kind, const GearData& g);

// Pitting factors, then (after a pause on screen) load and bending factors.
void ShowFactors(ResultOutput& out, OutputKind kind, const GearData& g, toolkit::Program program);

// Admissible values with the two verdicts on the power asked for, in light red on screen.
void ShowAdmissible(ResultOutput& out, OutputKind kind, const GearData& g);

}  // namespace gear
