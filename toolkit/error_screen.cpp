// The message box of a failed file or device operation.
#include "toolkit/error_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/frames.h"

namespace toolkit {
namespace {

// The box: screen columns 6 to 75, text from its third column, one blank column before
// the frame. It starts on row 9 and grows downwards, and upwards once it reaches the
// bottom of the screen.
constexpr int kLeft = 6, kRight = 75, kTop = 9;
constexpr std::size_t kTextWidth = 66;
// Frame, blank, blank, prompt, blank, frame around the text rows.
constexpr std::size_t kRowsAroundText = 6;

// The label then the text, cut into rows of the box's width; the following rows stand
// under the start of the text, so a long file name stays inside the frame.
void AddWrapped(std::vector<std::string>& rows, std::string_view label, std::string_view text) {
  const std::size_t room = kTextWidth - label.size();
  std::string head(label);
  do {
    std::string_view part = text.substr(0, room);
    text.remove_prefix(part.size());
    std::string row = head;  // appended: gcc's -Wrestrict misfires on operator+ here
    row += part;
    rows.push_back(std::move(row));
    head.assign(label.size(), ' ');
  } while (!text.empty());
}

}  // namespace

void ShowFileError(const platform::FileError& error) {
  using platform::literals::operator""_cp;
  std::vector<std::string> rows, reason;
  AddWrapped(rows, "Fichier : "_cp, error.file());
  AddWrapped(reason, "Motif : "_cp, error.reason());
  // A name longer than the screen holds loses its end; the reason is always shown.
  rows.resize(std::min(rows.size(), 25 - kRowsAroundText - reason.size()));
  rows.insert(rows.end(), reason.begin(), reason.end());
  const int height = static_cast<int>(rows.size() + kRowsAroundText);
  const int top = std::min(kTop, 25 - height + 1);

  // The menu that comes back may clear the screen in the colour it finds (the display
  // menu does), so the box's red must not outlive it.
  const std::uint8_t attr = platform::Attr();
  platform::SetWindow(kLeft, top, kRight, top + height - 1);
  platform::SetAttr(0x4F);  // white on red
  DrawFrame();
  WriteCentred(1, "  ERREUR  "_cp);
  for (std::size_t i = 0; i < rows.size(); ++i) WriteAt(3, 3 + static_cast<int>(i), rows[i]);
  WriteAt(3, height - 2, "Appuyez sur Entrée pour revenir au menu : "_cp);
  platform::ReadLine();
  platform::SetWindow(1, 1, 80, 25);
  platform::SetAttr(attr);
}

void RunRoad(const std::function<void()>& road, const std::function<void()>& before_box) {
  try {
    road();
  } catch (const platform::FileError& error) {
    if (before_box) before_box();
    ShowFileError(error);
  } catch (const DialogueLeft&) {
    // Escape at a dialogue prompt: the menu that started the road comes back as it was.
  }
}

}  // namespace toolkit
