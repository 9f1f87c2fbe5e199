// The display menu and its roads: result pages on screen, in a named file, on the printer.
#include "gear/ui/display_menu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gear/ui/iso6336_pages.h"
#include "gear/ui/mesh_drawing.h"
#include "gear/ui/result_pages.h"
#include "gear/ui/result_writers.h"
#include "gear/ui/summary_page.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/printer.h"
#include "toolkit/bar_menu.h"
#include "toolkit/error_screen.h"
#include "toolkit/frames.h"
#include "toolkit/palette.h"
#include "toolkit/program_identity.h"
#include "toolkit/prompts.h"

namespace gear {
namespace {

using platform::literals::operator""_cp;

constexpr const char* kPrinterWorkFile = "sortie.imp";

const toolkit::MenuRecord& DisplayMenuRecord() {
  static const toolkit::MenuRecord menu = toolkit::MakeMenu(
      "MENU AFFICHAGE", {"Affichage sur Ecran", "Sauvegarde sur un fichier", "Sortie imprimante",
                         "Dessin de l'engrènement", "Quitter"});
  return menu;
}

const toolkit::MenuRecord& ResultMenuRecord() {
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("MENU AFFICHAGE DU RESULTAT",
                        {"Données d'entrée", "Caractéristiques géométriques", "Facteurs dynamiques",
                         "Puissances admissibles", "Synthèse", "Quitter"});
  return menu;
}

const toolkit::MenuRecord& PrinterMenuRecord() {
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("SORTIE IMPRIMANTE", {"Résultats de l'engrenage", "Quitter"});
  return menu;
}

// Frame titles of the result menu's pages, by item.
constexpr const char* kResultPageTitles[] = {"Données d'entrée", "Caractéristiques Géométriques",
                                             "Facteurs dynamiques", "Puissances admissibles",
                                             "Synthèse"};

void DrawLeftPanel(std::string_view caption) {
  toolkit::OpenLeftPanel(toolkit::Texts().results_heading);
  toolkit::WriteAt(10, 8, caption);
}

// A framed, titled full screen for a page.
void OpenPageWindow(std::string_view title) {
  platform::SetWindow(1, 1, 80, 25);
  toolkit::OpenTitledScreen(true, title);
}

// The page window: inside the frame, one cell from it.
void EnterPageWindow() { platform::SetWindow(3, 3, 78, 23); }

void ShowOnScreen(GearData& g, int resultSet, const iso6336::Result* methodB) {
  if (resultSet == 2) {
    ResultMenu(g, methodB);
    return;
  }
  const toolkit::Program program = toolkit::CurrentProgram();
  ResultOutput out = ResultOutput::Console();
  OpenPageWindow("Caractéristiques Géométriques"_cp);
  platform::TextColor(toolkit::kWhite);
  EnterPageWindow();
  ShowInputData(out, OutputKind::Screen, g, program);
  platform::ClearWindow();
  ShowWorkingGeometry(out, OutputKind::Screen, g, program);
  platform::ClearWindow();
  ShowSummary(out, OutputKind::Screen, g, 1);
  out.Close();
}

std::string TrimBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Why a typed name cannot be used, or nothing. The name only ever names a file of the
// current directory, so any path is refused rather than followed.
std::optional<std::string> RefusalOf(const std::string& name) {
  if (name.find_first_of("/\\") != std::string::npos)
    return "Nom refusé : ni / ni \\ dans le nom du fichier."_cp;
  return std::nullopt;
}

// The name dialogue, asked again with the reason in light red until the name is usable.
// Escape or an empty name gives the save up.
std::optional<std::string> AskFileName() {
  std::optional<std::string> refusal;
  for (;;) {
    platform::SetWindow(2, 8, 80, 16);
    toolkit::OpenTitledScreen(true, "Sauvegarde sur un fichier");
    if (refusal) {
      platform::GotoXY(4, 6);
      toolkit::ShowRefusal(*refusal);
    }
    toolkit::WriteAt(4, 4, "Nom du fichier : ");
    std::optional<std::string> typed = platform::ReadLineOrEscape();
    if (!typed) return std::nullopt;
    std::string name = TrimBlanks(*typed);
    if (name.empty()) return std::nullopt;
    refusal = RefusalOf(name);
    if (!refusal) return name;
  }
}

// The written file's name on the row of the dialogue where a refusal may still stand, which
// it covers up to the frame. A name too long for the row keeps its end, where the
// extension stands.
std::string WrittenFileLine(const std::string& file) {
  constexpr std::size_t kRoom = 75;  // from column 4 to the frame
  std::string line = "Fichier écrit : "_cp;
  if (line.size() + file.size() > kRoom) {
    line += "...";
    line += file.substr(file.size() - (kRoom - line.size()));
  } else {
    line += file;
  }
  line.resize(kRoom, ' ');
  return line;
}

std::string PrintResults(GearData& g, int resultSet, const iso6336::Result* methodB) {
  ResultOutput out = ResultOutput::File(kPrinterWorkFile);
  WriteResultPages(out, g, resultSet, methodB);
  out.Close();
  return platform::PrintedToText(platform::PrintTextFile(kPrinterWorkFile));
}

}  // namespace

void DisplayMenu(GearData& g, int resultSet, const iso6336::Result* methodB) {
  std::uint8_t choice = 1;
  for (;;) {
    // The colour the previous screen left is kept: this menu does not reload the palette.
    platform::SetWindow(1, 1, 80, 25);
    platform::ClearWindow();
    toolkit::DrawBanner(2);
    DrawLeftPanel("SORTIE RESULTATS");
    toolkit::OpenRightPanel();
    toolkit::BarMenu(DisplayMenuRecord(), choice);
    switch (choice) {
      case 1:
        ShowOnScreen(g, resultSet, methodB);
        break;
      case 2:
        toolkit::RunRoad([&] { SaveResultsToFile(g, resultSet, methodB); });
        break;
      case 3:
        PrinterMenu(g, resultSet, methodB);
        break;
      case 4:
        toolkit::RunRoad([&] { ShowMeshDrawing(g, resultSet); });
        break;
      default:
        return;
    }
  }
}

void ResultMenu(GearData& g, const iso6336::Result* methodB) {
  const toolkit::Program program = toolkit::CurrentProgram();
  std::uint8_t choice = 1;
  for (;;) {
    platform::SetWindow(1, 1, 80, 25);
    platform::TextColor(toolkit::kWhite);
    platform::ClearWindow();
    toolkit::DrawBanner(2);
    DrawLeftPanel("AFFICHAGE SUR ECRAN");
    toolkit::OpenRightPanel();
    toolkit::BarMenu(ResultMenuRecord(), choice);
    if (choice == 6) return;
    OpenPageWindow(platform::Cp437FromUtf8(kResultPageTitles[choice - 1]));
    EnterPageWindow();
    ResultOutput out = ResultOutput::Console();
    switch (choice) {
      case 1:
        ShowInputData(out, OutputKind::Screen, g, program);
        platform::ClearWindow();
        ShowPowerData(out, OutputKind::Screen, g);
        break;
      case 2:
        platform::TextColor(toolkit::kWhite);
        ShowWorkingGeometry(out, OutputKind::Screen, g, program);
        break;
      case 3:
        ShowFactors(out, OutputKind::Screen, g, program);
        break;
      case 4:
        ShowAdmissible(out, OutputKind::Screen, g);
        break;
      default:
        ShowSummary(out, OutputKind::Screen, g, 2, methodB);
        if (methodB) {
          OpenPageWindow("ISO 6336 méthode B"_cp);
          EnterPageWindow();
          ShowIso6336Pages(out, OutputKind::Screen, g, *methodB);
        }
        break;
    }
    out.Close();
  }
}

void PrinterMenu(GearData& g, int resultSet, const iso6336::Result* methodB) {
  std::uint8_t choice = 1;
  std::string printed;  // where the last printing went, shown until the next one
  for (;;) {
    toolkit::MenuScreenBackground();
    DrawLeftPanel("SORTIE IMPRIMANTE");
    if (!printed.empty()) toolkit::WriteCentred(12, printed);
    toolkit::OpenRightPanel();
    toolkit::BarMenu(PrinterMenuRecord(), choice);
    if (choice == 2) return;
    // A slow spooler may hold the program up to its time limit: say so on the screen now.
    DrawLeftPanel("SORTIE IMPRIMANTE");
    toolkit::WriteCentred(12, "Impression en cours..."_cp);
    platform::Delay(0);
    printed.clear();
    toolkit::RunRoad([&] { printed = PrintResults(g, resultSet, methodB); });
  }
}

void SaveResultsToFile(GearData& g, int resultSet, const iso6336::Result* methodB) {
  toolkit::MenuScreenBackground();
  const std::optional<std::string> name = AskFileName();
  if (!name) return;
  const std::string file = *name + (resultSet == 1 ? ".geo" : ".pui");
  ResultOutput out = ResultOutput::File(platform::Utf8FromCp437(file));
  WriteResultPages(out, g, resultSet, methodB);
  out.Close();
  toolkit::WriteAt(4, 6, WrittenFileLine(file));
  platform::GotoXY(4, 8);
  toolkit::WaitForEnter();
}

}  // namespace gear
