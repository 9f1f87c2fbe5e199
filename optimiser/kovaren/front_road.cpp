// The road of the size-capacity front.
#include "optimiser/kovaren/front_road.h"

#include <algorithm>
#include <optional>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/front_chart.h"
#include "optimiser/design/front_listing.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/kovaren/objective_dialogue.h"
#include "optimiser/kovaren/search_progress.h"
#include "optimiser/kovaren/search_road.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/graphics_screen.h"
#include "platform/number_reader.h"
#include "platform/page_keys.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"
#include "toolkit/road_window.h"
#include "toolkit/wrapped_text.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

// The colour of the smallest design that carries Ptrans: yellow.
constexpr std::uint8_t kMarkedColour = 14;
// Lines of the list on one screen, under the summary and the column names.
constexpr int kPerScreen = 15;

// The four files together; when one cannot be written, it is named and the front on screen
// is kept.
std::vector<std::string> SaveFiles(const FrontResult& front, const SearchInput& input) {
  try {
    writeFrontFiles(front, input);
  } catch (const platform::FileError& e) {
    return {e.what()};
  }
  return {};
}

// A line of the list (UTF-8) in its colour.
void WriteListLine(const std::string& line, std::uint8_t colour) {
  platform::TextColor(colour);
  toolkit::WriteRow(platform::Cp437FromUtf8(line));
  platform::TextColor(toolkit::kWhite);
}

// The page of the list that holds the smallest design carrying Ptrans, or the first.
int MarkedPage(const FrontResult& front, const FrontDesign* marked) {
  return marked ? static_cast<int>(marked - front.points.data()) / kPerScreen : 0;
}

// The rank typed at the list's prompt: a whole number from 0 to count, or nothing.
std::optional<int> TypedRank(const std::string& typed, int count) {
  double value = 0;
  if (!platform::ParseNumberToken(typed, value)) return std::nullopt;
  if (value < 0 || value > count || value != static_cast<int>(value)) return std::nullopt;
  return static_cast<int>(value);
}

// The summary and a page of the front; Page Up and Page Down, Home and End and Enter (the
// next page) move in the list, a rank typed and Enter re-analyses it, Escape or 0 leaves.
// The page shown stays in page, where the list comes back after a re-analysis.
int ChooseRank(const FrontResult& front, const SearchInput& input,
               const std::vector<std::string>& failures, int& page) {
  const int n = static_cast<int>(front.points.size());
  const int pages = std::max(1, (n + kPerScreen - 1) / kPerScreen);
  const FrontDesign* marked = smallestCarrying(front, input.start.Ptrans);
  if (page < 0 || page >= pages) page = MarkedPage(front, marked);
  const std::string prompt = n == 0 ? "                              retour (0): "
                                    : "              rang à réanalyser (0 pour terminer): "_cp;
  std::string refusal;
  for (;;) {
    platform::SetWindow(1, 1, 80, 25);
    platform::TextColor(toolkit::kWhite);
    platform::ClearWindow();
    for (const std::string& line : frontSummary(front, input))
      platform::WriteLine(platform::Cp437FromUtf8(line));
    for (const std::string& failure : failures)
      platform::WriteLine(platform::Cp437FromUtf8("Non enregistré : " + failure));
    WriteListLine(frontHeader(), toolkit::kGreen);
    for (int i = page * kPerScreen + 1; i <= std::min(n, (page + 1) * kPerScreen); ++i) {
      const FrontDesign& d = front.points[i - 1];
      WriteListLine(frontLine(i, d, input.start.designMode, &d == marked),
                    &d == marked ? kMarkedColour : toolkit::kWhite);
    }
    platform::WriteLine(
        platform::Cp437FromUtf8("Page " + std::to_string(page + 1) + "/" + std::to_string(pages) +
                                " : Pg préc., Pg suiv., Début, Fin ; Echap ou 0 pour terminer"));
    platform::WriteLine(
        platform::Cp437FromUtf8("Liste dans front.csv, tracé dans front.png et "
                                "front.svg, résumé dans front.txt"));
    if (!refusal.empty()) toolkit::ShowRefusal(refusal);
    refusal.clear();
    platform::Write(prompt);
    const int row = platform::Scr().WhereY();
    std::string typed;
    bool moved = false;
    while (!moved) {
      const platform::Key key = platform::ReadKey();
      if (key.extended) {
        const int before = page;
        if (key.code == platform::scan::kPageUp) page = std::max(0, page - 1);
        if (key.code == platform::scan::kPageDown) page = std::min(pages - 1, page + 1);
        if (key.code == platform::scan::kHome) page = 0;
        if (key.code == platform::scan::kEnd) page = pages - 1;
        moved = page != before;
        continue;
      }
      if (key.code == platform::keycode::kEscape) return 0;
      if (key.code == platform::keycode::kEnter) {
        if (typed.find_first_not_of(' ') == std::string::npos) {
          // Enter alone turns to the next page, and stays on the last.
          moved = page + 1 < pages;
          if (moved) ++page;
          continue;
        }
        if (const std::optional<int> rank = TypedRank(typed, n)) return *rank;
        refusal = platform::Cp437FromUtf8(
            n == 0 ? std::string("Aucune conception à réanalyser : 0 pour revenir")
                   : "Le rang doit être un entier de 1 à " + std::to_string(n) +
                         ", ou 0 pour terminer");
        moved = true;
        continue;
      }
      if (key.code == platform::keycode::kBackspace) {
        if (!typed.empty()) typed.pop_back();
      } else if (key.code >= 0x20 && typed.size() < 12) {
        typed += static_cast<char>(key.code);
      }
      platform::GotoXY(1, row);
      platform::ClearToEndOfLine();
      platform::TextColor(toolkit::kWhite);
      platform::Write(prompt);
      platform::TextColor(toolkit::kGreen);
      platform::Write(typed);
      platform::TextColor(toolkit::kWhite);
    }
  }
}

}  // namespace

void frontSearchRoad(int designMode, const std::string& title, const SearchRating& rating,
                     const std::function<void()>& showResults) {
  gear::GearData& g = gear::Gear();
  choosePowerData(g, designMode);
  SearchInput input = wholeModeInput(g, {}, designMode);
  rating.applyTo(input);

  const int threads = allCores();
  FrontSearch search(input, threads);
  const double seconds = followOnScreen(search, threads);
  FrontResult front = search.result();
  front.seconds = seconds;
  const std::vector<std::string> failures = SaveFiles(front, input);

  platform::GraphicsScreen screen;
  drawFrontChart(screen, front, input, FrontPage::Screen);
  platform::ShowGraphics(screen);
  int page = -1;  // opened at the page holding the mark
  reanalyseChosen([&] { return ChooseRank(front, input, failures, page); },
                  [&](int rank) { return front.points[rank - 1].genes; }, designMode, title,
                  showResults);
}

}  // namespace optimiser
