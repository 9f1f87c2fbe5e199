// The message box of a failed file or device operation.
#include "toolkit/error_screen.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/frames.h"

namespace toolkit {

void ShowFileError(const platform::FileError& error) {
  using platform::literals::operator""_cp;
  // The menu that comes back may clear the screen in the colour it finds (the display
  // menu does), so the box's red must not outlive it.
  const std::uint8_t attr = platform::Attr();
  platform::SetWindow(6, 9, 75, 16);
  platform::SetAttr(0x4F);  // white on red
  DrawFrame();
  WriteCentred(1, "  ERREUR  "_cp);
  // Appended rather than concatenated: gcc's -Wrestrict misfires on operator+ here.
  std::string file_line = "Fichier : "_cp;
  file_line += error.file();
  std::string reason_line = "Motif : "_cp;
  reason_line += error.reason();
  WriteAt(3, 3, file_line.substr(0, 66));
  WriteAt(3, 4, reason_line.substr(0, 66));
  WriteAt(3, 6, "Appuyez sur Entrée pour revenir au menu : "_cp);
  platform::ReadLine();
  platform::SetWindow(1, 1, 80, 25);
  platform::SetAttr(attr);
}

void RunRoad(const std::function<void()>& road) {
  try {
    road();
  } catch (const platform::FileError& error) {
    ShowFileError(error);
  }
}

}  // namespace toolkit
