// Drawing and listing the convergence of the last run.
#include "optimiser/ga/convergence_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "optimiser/ga/parameter_dialogue.h"
#include "optimiser/ga/run_statistics.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "toolkit/wrapped_text.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

constexpr std::uint8_t kGreen = 2, kRed = 4, kMagenta = 5, kWhite = 15;
constexpr int kShownGenerations = 35;
constexpr int kStep = 16;       // pixels between two generations
constexpr int kLeft = 30;       // the vertical axes
constexpr double kFar = 10000;  // pixels off the screen that a point is drawn at, at most

// One curve's place on the screen: its largest value on the reference line `top_y`, its
// smallest `scale` times its range lower.
struct Curve {
  double top = 0;
  double bottom = 1.0e10;
  double scale = 1;
  int top_y = 0;
  int Y(double value) const {
    // An unscaled curve can lie any distance off the screen: far points are brought in to a
    // distance where a segment towards them still looks the same, so that no coordinate
    // overflows and no segment runs over billions of pixels.
    const double y = top_y + (top - value) * scale;
    return static_cast<int>(std::lround(std::isnan(y) ? kFar : std::clamp(y, -kFar, kFar)));
  }
};

Curve Extent(const std::array<double, kMaxGenerations + 1>& table, int maxgen, int top_y) {
  Curve curve;
  curve.top_y = top_y;
  for (int g = 1; g <= maxgen; ++g) {
    curve.top = std::max(curve.top, table[g]);
    curve.bottom = std::min(curve.bottom, table[g]);
  }
  return curve;
}

void DrawFrame(platform::GraphicsScreen& screen) {
  screen.SetColour(kWhite);
  screen.Text(230, 10, "Résultats des générations:"_cp);
  screen.Text(300, 40, "Moyenne"_cp);
  screen.Text(300, 250, "Maximum"_cp);
  screen.SetColour(kGreen);
  screen.Line(30, 50, 30, 220);
  screen.Line(30, 220, 620, 220);
  screen.Line(30, 260, 30, 430);
  screen.Line(30, 430, 620, 430);
  screen.SetColour(kRed);
  screen.Line(30, 65, 620, 65);
  screen.Line(30, 275, 620, 275);
  screen.Text(540, 210, "Générations"_cp);
  screen.Text(1, 60, "Moy"_cp);
  screen.Text(1, 270, "Max"_cp);
  screen.SetColour(kWhite);
  screen.Text(250, 460, "Escape pour continuer"_cp);
}

void DrawPoint(platform::GraphicsScreen& screen, int x, int g, int ymoy, int ymax) {
  screen.SetColour(kWhite);
  screen.Circle(x, ymax, 1);
  screen.Circle(x, ymoy, 1);
  screen.SetColour(kMagenta);
  screen.Text(x, 230, std::to_string(g));
  screen.Text(x, 440, std::to_string(g));
}

}  // namespace

int readMaxgen() {
  const std::string text = platform::ReadTextFile(kMaxgenFile);
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  const std::string number = begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
  const bool digits =
      !number.empty() && number.size() <= 3 &&
      std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int maxgen = digits ? std::stoi(number) : 0;
  if (maxgen < 1 || maxgen > kMaxGenerations)
    throw platform::FileError(kMaxgenFile, "ne contient pas un nombre de générations de 1 à 70"_cp);
  return maxgen;
}

int countStatisticsRecords() {
  const std::size_t size = platform::ReadTextFile(kStatisticsRecords).size();
  if (size < 2 * kRecordSize)
    throw platform::FileError(kStatisticsRecords, "ne contient aucune génération"_cp);
  if (size % kRecordSize != 0)
    throw platform::FileError(kStatisticsRecords,
                              "incomplet : sa dernière génération est coupée"_cp);
  const int records = static_cast<int>(size / kRecordSize) - 1;
  if (records > kMaxGenerations)
    throw platform::FileError(kStatisticsRecords, "contient plus de 70 générations"_cp);
  return records;
}

void drawConvergencePicture(platform::GraphicsScreen& screen, const RunStatistics& statistics,
                            int maxgen) {
  screen.Clear();
  Curve max = Extent(statistics.maxTable, maxgen, 275);
  Curve moy = Extent(statistics.moyTable, maxgen, 65);
  // A flat largest fitness leaves both curves unscaled; a flat mean alone only its own.
  if (max.top != max.bottom) {
    max.scale = 150 / (max.top - max.bottom);
    moy.scale = moy.top != moy.bottom ? 150 / (moy.top - moy.bottom) : 1;
  }
  DrawFrame(screen);

  auto ymax = [&](int g) { return max.Y(statistics.maxTable[g]); };
  auto ymoy = [&](int g) { return moy.Y(statistics.moyTable[g]); };
  const int first = maxgen < kShownGenerations ? 1 : maxgen - (kShownGenerations - 1);
  int x = kLeft;
  for (int g = first; g <= maxgen - 1; ++g) {
    x += kStep;
    screen.SetColour(kRed);
    screen.Line(x, ymax(g), x + kStep, ymax(g + 1));
    screen.Line(x, ymoy(g), x + kStep, ymoy(g + 1));
    DrawPoint(screen, x, g, ymoy(g), ymax(g));
  }
  const int last = maxgen < kShownGenerations ? maxgen : kShownGenerations;
  DrawPoint(screen, kLeft + kStep * last, maxgen, ymoy(maxgen), ymax(maxgen));
}

void drawConvergence(OptimiserState& s, int generations, int announced, const RunName& run) {
  saveConvergenceChart(s.statistics, generations, run);
  platform::GraphicsScreen screen;
  drawConvergencePicture(screen, s.statistics, generations);
  platform::ShowGraphics(screen);

  RunStatistics stored;
  const int records = readStatisticsRecords(stored);
  for (int g = 1; g <= records; ++g) {
    // Built by appending: a chained operator+ draws a false -Wrestrict alarm from g++ 12.
    std::string line = "g";
    line += std::to_string(g);
    line += "/max";
    line += platform::FormatExponent(stored.maxTable[g]);
    line += "/moy";
    line += platform::FormatExponent(stored.moyTable[g]);
    line += "/";
    line += s.statistics.bestStrings[g];
    toolkit::WriteWrapped(line, '/');
  }
  if (announced != generations)
    toolkit::WriteWrapped("Tracé des "_cp + std::to_string(generations) + " générations de "_cp +
                              kStatisticsRecords + " (" + kMaxgenFile + " en annonce " +
                              std::to_string(announced) + ")",
                          ' ');
  toolkit::WriteWrapped("Tracé enregistré dans "_cp + kChartImage + " et " + kChartDrawing, ' ');
  platform::ReadKey();
}

void plotConvergence(OptimiserState& s, const RunName& run) {
  const int records = countStatisticsRecords();
  const int announced = readMaxgen();
  loadStatistics(s.statistics);
  drawConvergence(s, records, announced, run);
}

}  // namespace optimiser
