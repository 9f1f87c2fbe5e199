// The exact design search as the user meets it.
#include "optimiser/kovaren/search_road.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/search_listing.h"
#include "optimiser/kovaren/front_road.h"
#include "optimiser/kovaren/objective_dialogue.h"
#include "optimiser/kovaren/rating_question.h"
#include "optimiser/kovaren/search_progress.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_format.h"
#include "toolkit/bar_menu.h"
#include "toolkit/frames.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"
#include "toolkit/road_window.h"
#include "toolkit/wrapped_text.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;
constexpr const char* kTitle = "RECHERCHE EXHAUSTIVE";
// Ranked designs shown on one screen of the run window.
constexpr int kPerScreen = 10;

const toolkit::MenuRecord& ModeChoiceRecord() {
  // The last item goes back: F10 and 0 choose it, as in every menu, and Escape too.
  static const toolkit::MenuRecord menu = toolkit::MakeBackMenu(
      "MODE DE CONCEPTION",
      {kDesignModeTexts[0], kDesignModeTexts[1], kDesignModeTexts[2], "Retour"});
  return menu;
}

const toolkit::MenuRecord& SearchKindRecord() {
  static const toolkit::MenuRecord menu = toolkit::MakeBackMenu(
      "RECHERCHER", {"Classement selon un objectif", "Compromis volume - puissance", "Retour"});
  return menu;
}

// The item chosen in a menu whose last item goes back; none for that item, which Escape,
// F10 and 0 choose.
std::optional<int> AskWithRetour(const toolkit::MenuRecord& menu, std::uint8_t& choice) {
  platform::SetWindow(19, 5, 60, 22);
  toolkit::BarMenu(menu, choice);
  if (choice != menu.count) return choice;
  // Coming back, the mark stands on the first item again rather than on "Retour".
  choice = 1;
  return std::nullopt;
}

// Whether to rank the designs by an objective (1) or give the trade-off between size and
// capacity (2).
std::optional<int> AskSearchKind() {
  static std::uint8_t choice = 1;
  return AskWithRetour(SearchKindRecord(), choice);
}

std::optional<int> AskDesignMode() {
  static std::uint8_t choice = 1;
  return AskWithRetour(ModeChoiceRecord(), choice);
}

// Whether the list keeps the best design of each toothing (o, and Enter) or every design
// (n), asked until one of them is typed.
bool AskOnePerToothing() {
  platform::ClearWindow();
  for (;;) {
    platform::Write("Une seule conception par denture (Z1, Z2, mno, b, matériaux) ? (o/n) "_cp);
    platform::TextColor(toolkit::kGreen);
    const char answer = toolkit::ReadAnswerChar();
    platform::TextColor(toolkit::kWhite);
    if (answer == '\0' || answer == 'o' || answer == 'O') return true;
    if (answer == 'n' || answer == 'N') return false;
    toolkit::ShowRefusal("o pour une conception par denture, n pour toutes"_cp);
  }
}

// Runs the search on every core.
SearchResult RunSearch(const SearchInput& input, double& seconds) {
  const int threads = allCores();
  DesignSearch search(input, threads);
  seconds = followOnScreen(search, threads);
  return search.result();
}

void ShowRanks(const SearchResult& r, int first, int last, int designMode, char scoreKind) {
  platform::TextColor(toolkit::kGreen);
  platform::WriteLine(platform::Cp437FromUtf8(rankedHeader()));
  platform::TextColor(toolkit::kWhite);
  for (int i = first; i <= last; ++i) {
    toolkit::WriteRow(platform::Cp437FromUtf8(rankedLine(i, r.best[i - 1], designMode, scoreKind)));
  }
}

// The summary and the ranked designs, a screen at a time; then the rank to re-analyse.
int ChooseRank(const SearchResult& r, double seconds, double required, int designMode,
               char scoreKind, gear::RatingMethod rating) {
  const int n = static_cast<int>(r.best.size());
  platform::ClearWindow();
  for (const std::string& line : searchSummary(r, seconds, required, rating))
    platform::WriteLine(platform::Cp437FromUtf8(line));
  platform::WriteLine("b et dw1 en mm, PadmH et PadmF en kW ; liste dans optimum.txt");
  platform::WriteLine();
  for (int first = 1; first <= n; first += kPerScreen) {
    if (first > 1) {
      toolkit::WaitForEnter();
      platform::ClearWindow();
    }
    ShowRanks(r, first, std::min(n, first + kPerScreen - 1), designMode, scoreKind);
  }
  return askRank(n, "");
}

}  // namespace

int askRank(int count, const std::string& before) {
  for (;;) {
    platform::WriteLine(before);
    platform::Write(count == 0 ? "                              retour (0): "
                               : "              rang à réanalyser (0 pour terminer): "_cp);
    platform::TextColor(toolkit::kGreen);
    const std::optional<double> answer = toolkit::ReadNumberLine();
    platform::TextColor(toolkit::kWhite);
    if (!answer) continue;
    if (*answer >= 0 && *answer <= count && *answer == static_cast<int>(*answer))
      return static_cast<int>(*answer);
    toolkit::ShowRefusal(platform::Cp437FromUtf8(
        count == 0 ? std::string("Aucune conception à réanalyser : 0 pour revenir")
                   : "Le rang doit être un entier de 1 à " + std::to_string(count) +
                         ", ou 0 pour terminer"));
  }
}

void loadFoundDesign(const DesignGenes& genes, int designMode) {
  gear::GearData& g = gear::Gear();
  g.designMode = static_cast<std::uint8_t>(designMode);
  g.RunMode = '0';
  decodeDesign(g, chromosomeText(genes, designMode), Tables());
  applyMaterial(g, Tables(), gear::Materials());
}

void reanalyseChosen(const std::function<int()>& chooseRank,
                     const std::function<DesignGenes(int)>& genesOf, int designMode,
                     const std::string& title, const std::function<void()>& showResults) {
  for (int rank; (rank = chooseRank()) != 0;) {
    loadFoundDesign(genesOf(rank), designMode);
    showResults();
    toolkit::OpenRoadWindow(title);
    toolkit::EnterDialogueWindow();
  }
}

void exhaustiveSearch(const std::function<void()>& showResults) {
  // Going back from what to search asks the mode again; going back from the mode leaves.
  int designMode = 0;
  std::optional<int> kind;
  while (!kind) {
    toolkit::OpenRoadWindow(kTitle);
    const std::optional<int> mode = AskDesignMode();
    if (!mode) return;
    designMode = *mode;
    kind = AskSearchKind();
  }
  const std::string title = std::string(kTitle) + " : " + kDesignModeTexts[designMode - 1];
  toolkit::OpenRoadWindow(title);
  toolkit::EnterDialogueWindow();
  LoadDesignTables();
  gear::GearData& g = gear::Gear();
  g.designMode = static_cast<std::uint8_t>(designMode);
  g.RunMode = '2';
  const SearchRating rating = askSearchRating();
  if (*kind == 2) return frontSearchRoad(designMode, title, rating, showResults);
  ObjectiveSettings objective;
  chooseObjective(g, designMode, objective);
  SearchInput input = wholeModeInput(g, objective, designMode);
  rating.applyTo(input);
  input.onePerToothing = AskOnePerToothing();

  double seconds = 0;
  const SearchResult result = RunSearch(input, seconds);
  // A search's results are never lost to a file: when optimum.txt cannot be written they are
  // listed all the same, and the file is named, as any failed write is, once the list is left.
  std::optional<platform::FileError> unsaved;
  try {
    writeOptimumFile(result, input, seconds);
  } catch (const platform::FileError& error) {
    unsaved = error;
  }
  const double required = g.Csecu * g.Ptrans;
  reanalyseChosen(
      [&] {
        return ChooseRank(result, seconds, required, designMode, objective.scoreKind,
                          rating.method);
      },
      [&](int rank) { return result.best[rank - 1].genes; }, designMode, title, showResults);
  if (unsaved) throw *unsaved;
}

}  // namespace optimiser
