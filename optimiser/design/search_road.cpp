// The exact design search as the user meets it.
#include "optimiser/design/search_road.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <thread>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/objective_dialogue.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/search_listing.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "toolkit/bar_menu.h"
#include "toolkit/frames.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"
#include "toolkit/road_window.h"

namespace optimiser {
namespace {

using Clock = std::chrono::steady_clock;
using platform::literals::operator""_cp;
constexpr const char* kTitle = "RECHERCHE EXHAUSTIVE";
// The progress line is redrawn this often.
constexpr std::chrono::milliseconds kRefresh{250};
// Ranked designs shown on one screen of the run window.
constexpr int kPerScreen = 10;
constexpr int kWindowWidth = 75;

const toolkit::MenuRecord& ModeChoiceRecord() {
  // The last item goes back: F10 and 0 choose it, as in every menu.
  static const toolkit::MenuRecord menu =
      toolkit::MakeMenu("MODE DE CONCEPTION",
                        {kDesignModeTexts[0], kDesignModeTexts[1], kDesignModeTexts[2], "Retour"});
  return menu;
}

int AskDesignMode() {
  static std::uint8_t choice = 1;
  platform::SetWindow(19, 5, 60, 22);
  toolkit::BarMenu(ModeChoiceRecord(), choice);
  return choice;
}

std::string Duration(double seconds) {
  const long s = std::lround(seconds);
  return std::to_string(s / 60) + " min " +
         platform::FormatFixed(static_cast<double>(s % 60), 2, 0) + " s";
}

// " 42.7 %   5 123 456 conceptions/s   reste 0 min 12 s   Echap : arrêter"
void ShowProgress(std::uint64_t examined, std::uint64_t total, double seconds) {
  const double rate = seconds > 0 ? examined / seconds : 0;
  std::string line = platform::FormatFixed(100.0 * examined / total, 5, 1) + " %   " +
                     groupedCount(static_cast<std::uint64_t>(rate)) + " conceptions/s   reste ";
  line += rate > 0 ? Duration((total - examined) / rate) : std::string("?");
  line += "   Echap : arrêter";
  platform::GotoXY(1, 3);
  platform::Write(platform::Cp437FromUtf8(line));
  platform::ClearToEndOfLine();
}

// Runs the search, keeping the screen and the keyboard to this thread: Escape stops it,
// other keys wait for the questions that follow.
SearchResult RunSearch(const SearchInput& input, double& seconds) {
  const Clock::time_point start = Clock::now();
  const int threads = std::max(1u, std::thread::hardware_concurrency());
  DesignSearch search(input, static_cast<int>(threads));
  platform::ClearWindow();
  platform::WriteLine(platform::Cp437FromUtf8("Examen de toutes les conceptions du mode (" +
                                              std::to_string(threads) + " fils de calcul)"));
  for (;;) {
    while (const std::optional<platform::Key> key = platform::Con().WaitingKey()) {
      if (!key->extended && key->code == platform::keycode::kEscape) {
        search.stop();
      } else {
        platform::Con().TypeAhead(*key);
      }
    }
    const bool done = search.waitFor(kRefresh);
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ShowProgress(search.examined(), search.total(), seconds);
    if (done) break;
  }
  return search.result();
}

void ShowRanks(const SearchResult& r, int first, int last, int designMode, char scoreKind) {
  platform::TextColor(toolkit::kGreen);
  platform::WriteLine(rankedHeader());
  platform::TextColor(toolkit::kWhite);
  for (int i = first; i <= last; ++i) {
    const std::string line = rankedLine(i, r.best[i - 1], designMode, scoreKind);
    // A line as wide as the window has already moved the cursor to the next row.
    if (static_cast<int>(line.size()) >= kWindowWidth) {
      platform::Write(line);
    } else {
      platform::WriteLine(line);
    }
  }
}

// The summary and the ranked designs, a screen at a time; then the rank to re-analyse.
int ChooseRank(const SearchResult& r, double seconds, double required, int designMode,
               char scoreKind) {
  const int n = static_cast<int>(r.best.size());
  platform::ClearWindow();
  for (const std::string& line : searchSummary(r, seconds, required)) platform::WriteLine(line);
  platform::WriteLine("b et dw1 en mm, PadmH et PadmF en kW ; liste dans optimum.txt");
  platform::WriteLine();
  for (int first = 1; first <= n; first += kPerScreen) {
    if (first > 1) {
      toolkit::WaitForEnter();
      platform::ClearWindow();
    }
    ShowRanks(r, first, std::min(n, first + kPerScreen - 1), designMode, scoreKind);
  }
  for (;;) {
    platform::WriteLine();
    platform::Write(n == 0 ? "                              retour (0): "
                           : "              rang à réanalyser (0 pour terminer): "_cp);
    platform::TextColor(toolkit::kGreen);
    const std::optional<double> answer = toolkit::ReadNumberLine();
    platform::TextColor(toolkit::kWhite);
    if (answer && *answer >= 0 && *answer <= n && *answer == static_cast<int>(*answer))
      return static_cast<int>(*answer);
  }
}

// The design of a rank into the gear record, decoded from its chromosome and given its
// material as a gear run's evaluation does.
void LoadRanked(const RankedDesign& d, int designMode) {
  gear::GearData& g = gear::Gear();
  g.designMode = static_cast<std::uint8_t>(designMode);
  g.RunMode = '0';
  decodeDesign(g, chromosomeText(d.genes, designMode), Tables());
  applyMaterial(g, Tables(), gear::Materials());
}

}  // namespace

void exhaustiveSearch(const std::function<void()>& showResults) {
  toolkit::OpenRoadWindow(kTitle);
  const int designMode = AskDesignMode();
  if (designMode < 1 || designMode > 3) return;
  const std::string title = std::string(kTitle) + " : " + kDesignModeTexts[designMode - 1];
  toolkit::OpenRoadWindow(title);
  toolkit::EnterDialogueWindow();
  gear::LoadMaterialTable();
  LoadOptimiserTables();
  gear::LoadMachineTable();
  gear::GearData& g = gear::Gear();
  g.designMode = static_cast<std::uint8_t>(designMode);
  g.RunMode = '2';
  SearchInput input;
  chooseObjective(g, designMode, input.objective);
  input.start = g;
  input.tables = Tables();
  input.materials = gear::Materials();
  input.space = fullSearchSpace(designMode);

  double seconds = 0;
  const SearchResult result = RunSearch(input, seconds);
  writeOptimumFile(result, input, seconds);
  const double required = g.Csecu * g.Ptrans;
  for (;;) {
    const int rank = ChooseRank(result, seconds, required, designMode, input.objective.scoreKind);
    if (rank == 0) return;
    LoadRanked(result.best[rank - 1], designMode);
    showResults();
    toolkit::OpenRoadWindow(title);
    toolkit::EnterDialogueWindow();
  }
}

}  // namespace optimiser
