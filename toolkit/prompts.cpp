// Prompts that wait for a key, and the title screen that uses one.
#include "toolkit/prompts.h"

#include <optional>

#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/frames.h"
#include "toolkit/palette.h"
#include "toolkit/program_identity.h"

namespace toolkit {

// The caller's attribute is put back before the row is erased, and the cursor is left in column 1
// of that row.
void WaitForSpace(int row) {
  std::uint8_t saved = platform::Attr();
  UsePalette(kCurrent);
  WriteCentred(row, "  Pour Continuer : Barre_espace  ");
  for (;;) {
    platform::Key key = platform::ReadKey();
    // An extended key whose code happens to equal a space does not end the wait.
    if (!key.extended && key.code == ' ') break;
  }
  platform::SetAttr(saved);
  platform::GotoXY(1, row);
  platform::ClearToEndOfLine();
}

// White is set whatever the colour was before, unlike ShowRefusal, which restores the attribute it
// saved.
void WriteEnterPrompt() {
  platform::TextColor(kLightRed);
  platform::Write("                      retour chariot pour continuer");
  platform::TextColor(kWhite);
}

void WaitForEnter() {
  WriteEnterPrompt();
  platform::ReadLine();
}

void ShowRefusal(std::string_view cp437) {
  const std::uint8_t saved = platform::Attr();
  platform::TextColor(kLightRed);
  platform::WriteLine(cp437);
  platform::SetAttr(saved);
}

namespace {

// " (O/N) ?", then keys until O or N (either case), echoed as " Oui" or " Non"; Escape gives
// up when the caller lets it.
std::optional<bool> AnswerYesNo(bool escape_gives_up) {
  platform::Write(" (O/N) ?");
  for (;;) {
    platform::Key key = platform::ReadKey();
    if (key.extended) continue;
    // When the caller does not allow giving up, Escape falls through and is ignored like any other
    // key, so only O or N ends the loop.
    if (escape_gives_up && key.code == platform::keycode::kEscape) return std::nullopt;
    char c = static_cast<char>(key.code);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O' || c == 'N') {
      platform::Write(c == 'O' ? " Oui" : " Non");
      return c == 'O';
    }
  }
}

}  // namespace

// The dereference relies on AnswerYesNo returning nullopt only when its argument is true.
bool AskYesNo() { return *AnswerYesNo(false); }

std::optional<bool> AskYesNoOrEscape() { return AnswerYesNo(true); }

void ShowTitleScreen() {
  // The full 80 x 25 window comes first, so that the rows and columns below count from the
  // screen's corner.
  platform::SetWindow(1, 1, 80, 25);
  LoadPalette();
  UsePalette(kText);
  DrawFrame();
  DrawBanner(4);
  DrawBox(0, 12, 50, 3);
  WriteCentred(14, platform::Cp437FromUtf8(Texts().title_caption));
  WriteCentred(19, "Version 1.0 2000");
  platform::Delay(1000);
  WaitForSpace(22);
}

}  // namespace toolkit
