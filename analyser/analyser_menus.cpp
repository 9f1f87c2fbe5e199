// Menus of telimor: which road each item starts and in which window.
#include "analyser/analyser_menus.h"

#include <cstdint>

#include "analyser/roads.h"
#include "gear/gear_data.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/bar_menu.h"
#include "toolkit/error_screen.h"
#include "toolkit/frames.h"
#include "toolkit/help_menu.h"
#include "toolkit/palette.h"

namespace analyser {
namespace {

using platform::literals::operator""_cp;

const toolkit::MenuRecord& MainMenuRecord() {
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("MENU PRINCIPAL", {"Analyse", "Option non possible", "Aide", "Quitter"});
  return menu;
}

const toolkit::MenuRecord& AnalysisMenuRecord() {
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("MENU ANALYSE", {"Géométrie", "Géométrie et Puissance", "Aide", "Quitter"});
  return menu;
}

std::uint8_t main_choice = 0;
std::uint8_t analysis_choice = 0;

void DrawMainLeftPanel() {
  toolkit::OpenLeftPanel("ANALYSE D'UN ENGRENAGE");
  toolkit::WriteAt(15, 5, "TELIMOR");
  toolkit::WriteAt(13, 7, "Version 1.0");
  toolkit::WriteAt(12, 13, "Calcul des engrenages"_cp);
  toolkit::WriteAt(11, 14, "cylindriques extérieurs"_cp);
  toolkit::WriteAt(10, 15, "Bureau d'études mécanique"_cp);
}

// Window of a road's dialogue: inside the frame, white on blue.
void OpenRoadWindow(const char* title) {
  platform::SetWindow(2, 2, 80, 25);
  toolkit::OpenTitledScreen(true, platform::Cp437FromUtf8(title));
}

void EnterDialogueWindow() {
  platform::SetWindow(4, 4, 78, 23);
  platform::TextColor(toolkit::kWhite);
}

}  // namespace

void MainMenu() {
  for (;;) {
    toolkit::MenuScreenBackground();
    DrawMainLeftPanel();
    toolkit::OpenRightPanel();
    toolkit::BarMenu(MainMenuRecord(), main_choice);
    switch (main_choice) {
      case 1:
        AnalysisMenu();
        break;
      case 3:
        toolkit::HelpMenu();
        break;
      case 4:
        return;
      default:
        break;
    }
  }
}

void AnalysisMenu() {
  for (;;) {
    gear::Gear().RunMode = '1';
    toolkit::MenuScreenBackground();
    toolkit::OpenLeftPanel("ANALYSE D'UN ENGRENAGE");
    toolkit::WriteAt(15, 8, "ANALYSE");
    toolkit::OpenRightPanel();
    toolkit::BarMenu(AnalysisMenuRecord(), analysis_choice);
    switch (analysis_choice) {
      case 1:
        toolkit::RunRoad([] {
          OpenRoadWindow("GEOMETRIE");
          EnterDialogueWindow();
          GeometryRoadFromMenu();
        });
        break;
      case 2:
        toolkit::RunRoad([] {
          OpenRoadWindow("GEOMETRIE ET PUISSANCE");
          LoadMaterials();
          EnterDialogueWindow();
          FullRoadFromMenu();
        });
        break;
      case 3:
        toolkit::HelpMenu();
        break;
      default:
        return;
    }
  }
}

void EndScreen() {
  toolkit::MenuScreenBackground();
  platform::SetWindow(1, 10, 80, 15);
  toolkit::OpenTitledScreen(true, "TELIMOR");
  toolkit::WriteAt(39, 3, "FIN");
  platform::ReadLine();
  platform::ClearWindow();
}

}  // namespace analyser
