// Help texts: the pager with its box-drawing substitutes and the menu.
#include "toolkit/help_menu.h"

#include <array>
#include <cstdint>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/text_file.h"
#include "toolkit/bar_menu.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/error_screen.h"
#include "toolkit/frames.h"
#include "toolkit/palette.h"
#include "toolkit/program_identity.h"
#include "toolkit/prompts.h"

namespace toolkit {
namespace {

using platform::literals::operator""_cp;

// Plain characters of a help file that stand for box-drawing ones.
constexpr std::array<std::pair<unsigned char, unsigned char>, 12> kSubstitutes{{
    {'[', 0xDA},
    {']', 0xBF},
    {'{', 0xC0},
    {'}', 0xD9},
    {'_', 0xC4},
    {0xF5, 0xB3},
    {'!', 0xB4},
    {'$', 0xC1},
    {'*', 0xC2},
    {'&', 0xC3},
    {0x9C, 0xC5},
    {'#', 0xE5},
}};

constexpr int kLinesPerScreen = 19;

// Lives outside HelpMenu so that the menu reopens on the item chosen last, and so that the road's
// lambda can read it without a capture.
std::uint8_t help_choice = 0;

}  // namespace

// Applied to every byte ShowTextFile puts, so a listed character cannot appear as itself: a '[' in
// prose comes out as 0xDA.
unsigned char TranslateHelpChar(unsigned char c) {
  for (auto [plain, shown] : kSubstitutes)
    if (c == plain) return shown;
  return c;
}

namespace {

// Lines ended by a line feed alone (as a modern editor may save them)
// get their carriage return, so that lines are counted and start in column 1.
std::string WithCarriageReturns(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a bare line feed gains a carriage return: "a\nb" becomes "a\r\nb", while "a\r\nb" stays
    // as it is. The test of i comes first because there is no previous character at 0.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

std::string HelpTextAsCp437(const std::string& bytes) {
  if (!platform::IsUtf8NonAscii(bytes)) return WithCarriageReturns(bytes);
  std::string text;
  for (std::size_t pos = 0; pos < bytes.size();) {
    // DecodeUtf8 moves pos past the character it reads, which is why the loop has no step of its
    // own.
    char32_t u = platform::DecodeUtf8(bytes, pos);
    // The section sign stands for a vertical line in help files.
    std::uint8_t c = u == U'§'  ? 0xF5
                     : u < 0x80 ? static_cast<std::uint8_t>(u)
                                : platform::UnicodeToCp437(u);
    text += static_cast<char>(c ? c : '?');
  }
  return WithCarriageReturns(text);
}

void ShowTextFile(const std::string& name, PageWait wait) {
  platform::ClearWindow();
  std::string text = HelpTextAsCp437(platform::ReadTextFile(name));
  int line = 1;
  platform::WriteLine();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A line is counted at its last character, before its carriage return is put. The counter
    // starts at 1, so it reaches 20 at the end of the 19th line and the pause comes there; that
    // line's pending return and line feed then open the cleared page, as WriteLine does for the
    // first one.
    if (i + 1 == text.size() || text[i + 1] == '\r') ++line;
    platform::Scr().Put(TranslateHelpChar(static_cast<unsigned char>(text[i])));
    if (line == kLinesPerScreen + 1) {
      line = 1;
      platform::WriteLine();
      if (wait == PageWait::EnterOrEscape) {
        WaitForEnterInDialogue();
      } else {
        WaitForEnter();
      }
      platform::ClearWindow();
    }
    platform::Con().Changed();
  }
  platform::WriteLine();
  platform::WriteLine();
}

void HelpLoop(const std::string& name) {
  do {
    platform::TextColor(kWhite);
    platform::ClearWindow();
    ShowTextFile(name, PageWait::EnterOrEscape);
    platform::TextColor(kLightRed);
    WriteAt(2, 24, "Voulez vous recommencer ?");
  } while (AskYesNoInDialogue());
}

void HelpMenu() {
  const bool analyser = CurrentProgram() == Program::Analyser;
  static const MenuRecord analyser_menu =
      MakeMenu("AIDE", {"A propos de Telimor", "Analyse", "Option non possible", "Quitter"});
  static const MenuRecord optimiser_menu = MakeMenu(
      "AIDE", {"A propos de Kovaren", "Non disponible use telimor", "Optimisation", "Quitter"});
  static const std::array<const char*, 3> kFiles{"help.gen", "help1.gen", "help2.gen"};
  for (;;) {
    MenuScreenBackground();
    OpenLeftPanel(platform::Cp437FromUtf8(Texts().heading));
    WriteAt(17, 8, "AIDE");
    OpenRightPanel();
    BarMenu(analyser ? analyser_menu : optimiser_menu, help_choice);
    // Leaves before the index below: items 1 to 3 select kFiles 0 to 2.
    if (help_choice == 4) return;
    RunRoad([] {
      // HelpLoop writes its question on row 24, so it needs the whole screen and not a menu panel.
      platform::SetWindow(1, 1, 80, 25);
      HelpLoop(kFiles[help_choice - 1]);
    });
  }
}

}  // namespace toolkit
