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

// The summary and the front, a screen at a time; then the rank to re-analyse.
int ChooseRank(const FrontResult& front, const SearchInput& input,
               const std::vector<std::string>& failures) {
  const int n = static_cast<int>(front.points.size());
  const FrontDesign* marked = smallestCarrying(front, input.start.Ptrans);
  const auto header = [&] {
    platform::SetWindow(1, 1, 80, 25);
    platform::TextColor(toolkit::kWhite);
    platform::ClearWindow();
    for (const std::string& line : frontSummary(front, input))
      platform::WriteLine(platform::Cp437FromUtf8(line));
    for (const std::string& failure : failures)
      platform::WriteLine(platform::Cp437FromUtf8("Non enregistré : " + failure));
    WriteListLine(frontHeader(), toolkit::kGreen);
  };
  header();
  for (int first = 1; first <= n; first += kPerScreen) {
    if (first > 1) {
      toolkit::WaitForEnter();
      header();
    }
    for (int i = first; i <= std::min(n, first + kPerScreen - 1); ++i) {
      const FrontDesign& d = front.points[i - 1];
      WriteListLine(frontLine(i, d, input.start.designMode, &d == marked),
                    &d == marked ? kMarkedColour : toolkit::kWhite);
    }
  }
  return askRank(n, platform::Cp437FromUtf8("Liste dans front.csv, tracé dans front.png et "
                                            "front.svg, résumé dans front.txt"));
}

}  // namespace

void frontSearchRoad(int designMode, const std::string& title,
                     const std::function<void()>& showResults) {
  gear::GearData& g = gear::Gear();
  choosePowerData(g, designMode);
  const SearchInput input = wholeModeInput(g, {}, designMode);

  const int threads = allCores();
  FrontSearch search(input, threads);
  const double seconds = followOnScreen(search, threads);
  FrontResult front = search.result();
  front.seconds = seconds;
  const std::vector<std::string> failures = SaveFiles(front, input);

  platform::GraphicsScreen screen;
  drawFrontChart(screen, front, input, FrontPage::Screen);
  platform::ShowGraphics(screen);
  reanalyseChosen([&] { return ChooseRank(front, input, failures); },
                  [&](int rank) { return front.points[rank - 1].genes; }, designMode, title,
                  showResults);
}

}  // namespace optimiser
