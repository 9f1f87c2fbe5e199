#include "toolkit/error_screen.h"

#include "support/scripted_console.h"

namespace {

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

TEST_F(ErrorScreen, OtherErrorsAreNotSwallowed) {
  EXPECT_THROW(toolkit::RunRoad([] { throw platform::InputEnded(); }), platform::InputEnded);
}

}  // namespace
