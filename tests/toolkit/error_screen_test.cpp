#include "toolkit/error_screen.h"

#include <string>
#include <vector>

#include "support/scripted_console.h"

namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class ErrorScreen : public ScriptedConsole {};

TEST_F(ErrorScreen, FileErrorEndsTheRoadWithItsMessageAndWaitsForEnter) {
  Keys("x\r");
  platform::SetAttr(0x1F);
  bool after_error = false;
  toolkit::RunRoad([&] {
    throw platform::FileError("materiau.don", platform::Cp437FromUtf8("fichier introuvable"));
    after_error = true;
  });
  EXPECT_FALSE(after_error);
  EXPECT_NE(Log().find("Fichier : materiau.don"), std::string::npos);
  EXPECT_NE(Log().find("Motif : fichier introuvable"), std::string::npos);
  EXPECT_NE(Log().find("Appuyez sur Entrée pour revenir au menu"), std::string::npos);
  EXPECT_THROW(platform::ReadKey(), platform::InputEnded) << "the box waited for the Enter";
  EXPECT_EQ(platform::Scr().WindowWidth(), 80) << "the menu gets the whole screen back";
  // The display menu clears the screen in the colour it finds: not the box's red.
  EXPECT_EQ(platform::Attr(), 0x1F) << "the colour of the road is given back";
}

// A long name goes on over the next rows, under its start; the box grows to hold it and
// keeps its frame whole.
TEST_F(ErrorScreen, ALongFileNameWrapsInsideTheBox) {
  const std::string name = std::string(56, 'a') + std::string(56, 'b') + "cc.pui";
  Keys("\r");
  toolkit::ShowFileError(platform::FileError(name, "nom de fichier trop long"));
  const std::string edge = "║" + std::string(68, ' ') + "║";
  const std::vector<std::string> box = {
      "╔" + Repeat("═", 29) + "  ERREUR  " + Repeat("═", 29) + "╗",
      edge,
      "║ Fichier : " + std::string(56, 'a') + " ║",
      "║           " + std::string(56, 'b') + " ║",
      "║           cc.pui" + std::string(51, ' ') + "║",
      "║ Motif : nom de fichier trop long" + std::string(35, ' ') + "║",
      edge,
      "║ Appuyez sur Entrée pour revenir au menu : " + std::string(25, ' ') + "║",
      edge,
      "╚" + Repeat("═", 68) + "╝",
  };
  for (int i = 0; i < static_cast<int>(box.size()); ++i)
    EXPECT_EQ(Cells(9 + i, 6, 75), box[i]) << "row " << 9 + i;
}

// A name too long for the rows below the box's usual place moves the box up; one longer
// than the screen loses its end, never the reason.
TEST_F(ErrorScreen, AVeryLongNameMovesTheBoxUpAndKeepsTheReason) {
  for (int length : {600, 2000}) {
    SCOPED_TRACE(length);
    Keys("\r");
    toolkit::ShowFileError(
        platform::FileError(std::string(length, 'n'), platform::Cp437FromUtf8("accès refusé")));
    EXPECT_EQ(Cells(25, 6, 6), "╚");
    EXPECT_EQ(Cells(25 - 2, 8, 49), "Appuyez sur Entrée pour revenir au menu : ");
    EXPECT_EQ(Cells(25 - 4, 8, 29), "Motif : accès refusé  ");
    EXPECT_EQ(Cells(length == 600 ? 8 : 1, 6, 6), "╔");
  }
}

TEST_F(ErrorScreen, OtherErrorsAreNotSwallowed) {
  EXPECT_THROW(toolkit::RunRoad([] { throw platform::InputEnded(); }), platform::InputEnded);
}

}  // namespace
