// Menus of kovaren: which road each item starts and in which window.
#include "optimiser/kovaren/optimiser_menus.h"

#include <cstdint>

#include "gear/calc/gear_data.h"
#include "gear/ui/analysis_roads.h"
#include "gear/ui/rating_chain.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_objective.h"
#include "optimiser/design/run_name.h"
#include "optimiser/ga/optimiser_state.h"
#include "optimiser/kovaren/best_listing.h"
#include "optimiser/kovaren/convergence_plot.h"
#include "optimiser/kovaren/objective_dialogue.h"
#include "optimiser/kovaren/optimisation_run.h"
#include "optimiser/kovaren/search_road.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/bar_menu.h"
#include "toolkit/error_screen.h"
#include "toolkit/frames.h"
#include "toolkit/help_menu.h"
#include "toolkit/menu_loop.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"
#include "toolkit/road_window.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;
constexpr toolkit::Program kOptimiser = toolkit::Program::Optimiser;
constexpr const char* kHeading = "OPTIMISATION D'UN ENGRENAGE";

const toolkit::MenuRecord& MainMenuRecord() {
  static const toolkit::MenuRecord menu = toolkit::MakeMenu(
      "MENU PRINCIPAL", {"Non disponible utiliser TELIMOR", "Optimisation", "Aide", "Quitter"});
  return menu;
}

const toolkit::MenuRecord& AnalysisMenuRecord() {
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("MENU ANALYSE NON DISPONIBLE DANS CETTE VERSION",
                        {"UTILISER", "TELIMOR", "POUR UNE ANALYSE SEULE", "Quitter"});
  return menu;
}

const toolkit::MenuRecord& OptimisationMenuRecord() {
  static const toolkit::MenuRecord menu = toolkit::MakeMenu(
      "MENU OPTIMISATION", {"Non disponible", "Optimisation d'un engrenage", "Non disponible",
                            "Listing des individus", "Aide", "Quitter"});
  return menu;
}

const toolkit::MenuRecord& ModeMenuRecord() {
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("OPTIMISATION", {kDesignModeTexts[0], kDesignModeTexts[1],
                                         kDesignModeTexts[2], "Recherche exhaustive", "Quitter"});
  return menu;
}

std::uint8_t main_choice = 0;
std::uint8_t analysis_choice = 0;
std::uint8_t optimisation_choice = 0;
std::uint8_t mode_choice = 0;

DesignObjective& Objective() {
  static DesignObjective objective;
  return objective;
}

// The genetic algorithm's run state lives for the whole program, hooked once to the gear
// objective and the plot: the listing and the next run read what the last run left.
OptimiserState& State() {
  static OptimiserState state = [] {
    OptimiserState s;
    s.gearObjective = &Objective();
    s.chooseObjective = [](int designMode) {
      chooseObjective(gear::Gear(), designMode, Objective().settings());
    };
    s.plotConvergence = [](OptimiserState& run) {
      plotConvergence(run, lastRunName(run, Objective().settings().scoreKind));
    };
    return s;
  }();
  return state;
}

void SetDesignMode(int designMode) {
  State().designMode = designMode;
  gear::Gear().designMode = static_cast<std::uint8_t>(designMode);
}

void Run(RunRequest request) { runOptimisation(State(), request); }

void MenuScreen(const char* caption, int x, int y) {
  toolkit::MenuScreenBackground();
  toolkit::OpenLeftPanel(kHeading);
  toolkit::WriteAt(x, y, platform::Cp437FromUtf8(caption));
  toolkit::OpenRightPanel();
}

void DrawMainLeftPanel() {
  toolkit::OpenLeftPanel(kHeading);
  toolkit::WriteAt(15, 5, "KOVAREN");
  toolkit::WriteAt(13, 7, "Version 1.0  2000");
  toolkit::WriteAt(12, 13, "Algorithme génétique"_cp);
  toolkit::WriteAt(11, 14, "déports, module, largeur"_cp);
  toolkit::WriteAt(10, 15, "et matériau optimisés"_cp);
}

void AnalysisMenu() {
  toolkit::MenuLoop(
      AnalysisMenuRecord(), analysis_choice,
      [] {
        gear::Gear().RunMode = '1';
        MenuScreen("KOVAREN", 15, 8);
      },
      {[] { toolkit::RunRoad([] { gear::GeometryRoadFromMenu(kOptimiser); }); },
       [] { toolkit::RunRoad([] { gear::FullRoadFromMenu(kOptimiser); }); }, toolkit::HelpMenu});
}

// A gear run in one design mode, then the choice of its best individuals to re-analyse.
void GearRun(int designMode, const char* title) {
  toolkit::OpenRoadWindow(title);
  toolkit::EnterDialogueWindow();
  SetDesignMode(designMode);
  gear::Gear().RunMode = '2';
  Run(RunRequest::GearRun);
  reanalyseBest(gear::Gear(), [] { gear::RatingChain(gear::Gear(), kOptimiser); });
}

// Items 1 to 3 choose the design mode and the screen title of a gear run; item 4 searches
// every design of a mode.
void ModeMenu() {
  auto run_in_mode = [](int designMode, const char* title) {
    return [designMode, title] { toolkit::RunRoad([=] { GearRun(designMode, title); }); };
  };
  toolkit::MenuLoop(ModeMenuRecord(), mode_choice,
                    [] { MenuScreen("OPTIMISATION D'UN ENGRENAGE", 5, 8); },
                    {run_in_mode(1, "OPTIMISATION D'UN ENGRENAGE A ENTRAXE VARIABLE"),
                     run_in_mode(2, "OPTIMISATION D'UN ENGRENAGE A ENTRAXE IMPOSE"),
                     run_in_mode(3, "OPTIMISATION A ENTRAXE VARIABLE AVEC CHOIX DU MATERIAU"), [] {
                       toolkit::RunRoad([] {
                         exhaustiveSearch([] { gear::RatingChain(gear::Gear(), kOptimiser); });
                       });
                     }});
}

void TestRun() {
  toolkit::OpenRoadWindow("NON DISPONIBLE");
  toolkit::EnterDialogueWindow();
  SetDesignMode(0);
  Run(RunRequest::TestRun);
}

// The printed listing, then where it went, in a road window: the menu's panel is too narrow
// for the prompt that waits for Enter.
void PrintBestListing() {
  const platform::PrintedTo where =
      printListing(State().designMode, Objective().settings().scoreKind);
  toolkit::OpenRoadWindow("LISTING DES INDIVIDUS");
  toolkit::EnterDialogueWindow();
  platform::WriteLine();
  platform::WriteLine(" Listing des individus (meilleu.ind) :");
  platform::Write(" ");
  platform::WriteLine(platform::PrintedToText(where));
  platform::WriteLine();
  toolkit::WaitForEnter();
}

// The plot-only road stays in the menu's right panel, inside a frame of its own: the run's
// headings and the listing keep to the window within it, and a failure's box stands over the
// panel drawn again, empty.
void OpenPlotPanel() {
  toolkit::OpenRightPanel();
  toolkit::OpenTitledScreen(true, "COURBE DE CONVERGENCE");
  platform::SetWindow(39, 9, 78, 24);
  platform::TextColor(toolkit::kWhite);
}

void PlotConvergence() {
  OpenPlotPanel();
  toolkit::RunRoad([] { Run(RunRequest::PlotOnly); }, OpenPlotPanel);
}

void OptimisationMenu() {
  toolkit::MenuLoop(OptimisationMenuRecord(), optimisation_choice,
                    [] { MenuScreen("OPTIMISATION", 13, 8); },
                    {[] { toolkit::RunRoad(TestRun); }, ModeMenu, PlotConvergence,
                     [] { toolkit::RunRoad(PrintBestListing); }, toolkit::HelpMenu});
}

}  // namespace

void MainMenu() {
  toolkit::MenuLoop(MainMenuRecord(), main_choice,
                    [] {
                      toolkit::MenuScreenBackground();
                      DrawMainLeftPanel();
                      toolkit::OpenRightPanel();
                    },
                    {AnalysisMenu, OptimisationMenu, toolkit::HelpMenu});
}

}  // namespace optimiser
