// Menus of telimor: which road each item starts and in which window.
#include "analyser/analyser_menus.h"

#include <cstdint>

#include "gear/calc/gear_data.h"
#include "gear/ui/analysis_roads.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/bar_menu.h"
#include "toolkit/error_screen.h"
#include "toolkit/frames.h"
#include "toolkit/help_menu.h"
#include "toolkit/menu_loop.h"
#include "toolkit/palette.h"

namespace analyser {
namespace {

using platform::literals::operator""_cp;

// Builds the two menus and hands each to toolkit::MenuLoop with its choice variable, a callback
// that paints the screen and a list of actions. The actions stand in the order of the items, so an
// item moved in a record must be moved in the list too. The last item, Quitter, has no action in
// either list. The items that calculate or edit data start their road through toolkit::RunRoad.
const toolkit::MenuRecord& MainMenuRecord() {
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("MENU PRINCIPAL", {"Analyse", "Option non possible", "Aide", "Quitter"});
  return menu;
}

const toolkit::MenuRecord& AnalysisMenuRecord() {
  static const toolkit::MenuRecord menu = toolkit::MakeMenu(
      "MENU ANALYSE",
      {"Géométrie", "Géométrie et Puissance", "Aide", "Données ISO 6336", "Quitter"});
  return menu;
}

// Kept at namespace scope, one per menu, so a value left here by one opening of a menu is still
// there at the next.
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

}  // namespace

void MainMenu() {
  // The nullptr holds the place of "Option non possible", which keeps HelpMenu lined up with Aide.
  toolkit::MenuLoop(MainMenuRecord(), main_choice,
                    [] {
                      toolkit::MenuScreenBackground();
                      DrawMainLeftPanel();
                      toolkit::OpenRightPanel();
                    },
                    {AnalysisMenu, nullptr, toolkit::HelpMenu});
}

void AnalysisMenu() {
  toolkit::MenuLoop(
      AnalysisMenuRecord(), analysis_choice,
      [] {
        // Set each time this callback paints the screen; RunAnalysis, which bypasses the menu,
        // sets the same value itself.
        gear::Gear().RunMode = '1';
        toolkit::MenuScreenBackground();
        toolkit::OpenLeftPanel("ANALYSE D'UN ENGRENAGE");
        toolkit::WriteAt(15, 8, "ANALYSE");
        toolkit::OpenRightPanel();
      },
      {[] { toolkit::RunRoad([] { gear::GeometryRoadFromMenu(toolkit::Program::Analyser); }); },
       [] { toolkit::RunRoad([] { gear::FullRoadFromMenu(toolkit::Program::Analyser); }); },
       toolkit::HelpMenu, [] { toolkit::RunRoad(gear::Iso6336RoadFromMenu); }});
}

}  // namespace analyser
