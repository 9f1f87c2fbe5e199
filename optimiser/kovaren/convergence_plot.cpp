// Drawing and listing the convergence of the last run.
#include "optimiser/kovaren/convergence_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/ga/run_statistics.h"
#include "optimiser/kovaren/parameter_dialogue.h"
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
// The vertical axes stand far enough right for the fitness scale's numbers before them, and
// the shown generations 14 pixels apart fill the width up to x = 590.
constexpr int kStep = 14;   // pixels between two generations
constexpr int kLeft = 100;  // the vertical axes
constexpr int kRightEnd = 620;
constexpr int kCurveHeight = 150;  // from a curve's reference line to its bottom, in pixels
constexpr double kFar = 10000;     // pixels off the screen that a point is drawn at, at most
// A base of scale offsets stands after the curve's name "Moy" or "Max", on its row above the
// curve's reference line.
constexpr int kBaseX = 33, kBaseAbove = 25;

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
  screen.Line(kLeft, 50, kLeft, 220);
  screen.Line(kLeft, 220, kRightEnd, 220);
  screen.Line(kLeft, 260, kLeft, 430);
  screen.Line(kLeft, 430, kRightEnd, 430);
  screen.SetColour(kRed);
  screen.Line(kLeft, 65, kRightEnd, 65);
  screen.Line(kLeft, 275, kRightEnd, 275);
  screen.Text(540, 210, "Générations"_cp);
  screen.Text(1, 40, "Moy"_cp);
  screen.Text(1, 250, "Max"_cp);
  screen.SetColour(kWhite);
  screen.Text(250, 460, "Escape pour continuer"_cp);
}

// The room before the axis, in characters.
constexpr std::size_t kScaleRoom = 11;

std::string Written(const char* format, int digits, double v) {
  char text[48];
  std::snprintf(text, sizeof text, format, digits, v == 0 ? 0.0 : v);
  return text;
}

// A scale number in at most eleven characters: five significant digits, fewer for an exponent
// of three digits.
std::string ScaleNumber(double v) {
  for (int digits = 5;; --digits) {
    std::string text = Written("%.*g", digits, v);
    if (text.size() <= kScaleRoom || digits == 1) return text;
  }
}

// A curve's scale in words: its three numbers (top, middle, bottom) and, when they are offsets,
// the value they are counted from, written once.
struct ScaleTexts {
  std::array<std::string, 3> numbers;
  std::string base;
};

bool Apart(const std::array<std::string, 3>& t) {
  return t[0] != t[1] && t[1] != t[2] && t[0] != t[2];
}

// Five significant digits when they write the three numbers apart; else the fewest more digits
// that do within the room; else, for a range too narrow for its size (scores near 1e10 that
// differ in their decimals), offsets from the bottom number.
ScaleTexts ScaleNumbers(const std::array<double, 3>& values) {
  ScaleTexts texts;
  for (int i = 0; i < 3; ++i) texts.numbers[i] = ScaleNumber(values[i]);
  for (int digits = 6; !Apart(texts.numbers) && digits <= 17; ++digits) {
    std::array<std::string, 3> more;
    for (int i = 0; i < 3; ++i) more[i] = Written("%.*g", digits, values[i]);
    if (Apart(more) && std::all_of(more.begin(), more.end(),
                                   [](const std::string& t) { return t.size() <= kScaleRoom; }))
      texts.numbers = more;
  }
  if (Apart(texts.numbers)) return texts;
  // Four digits of an offset stay clear of the last bits of values that large.
  for (int i = 0; i < 3; ++i) texts.numbers[i] = Written("%+.*g", 4, values[i] - values[2]);
  texts.base = "base " + Written("%.*g", 15, values[2]);
  return texts;
}

// The curve's scale: the values on its reference line, halfway down and at its bottom, each
// with a tick on the axis and its number before it; the base of offsets over the curve's name.
void DrawScale(platform::GraphicsScreen& screen, const Curve& curve) {
  std::array<double, 3> values;
  for (int i = 0; i <= 2; ++i) values[i] = curve.top - i * kCurveHeight / 2 / curve.scale;
  const ScaleTexts texts = ScaleNumbers(values);
  for (int i = 0; i <= 2; ++i) {
    const int y = curve.top_y + i * kCurveHeight / 2;
    const std::string& number = texts.numbers[i];
    screen.SetColour(kGreen);
    screen.Line(kLeft - 4, y, kLeft, y);
    screen.SetColour(kWhite);
    screen.Text(kLeft - 6 - 8 * static_cast<int>(number.size()), y - 4, number);
  }
  if (!texts.base.empty()) screen.Text(kBaseX, curve.top_y - kBaseAbove, texts.base);
}

// The generations numbered under the axes: the first and last shown and every fifth, all of
// them in a short run, each at least one character clear of the next so that two numbers
// never run together.
std::vector<int> NumberedGenerations(int first, int last) {
  std::vector<int> kept;
  for (int g = last; g >= first; --g) {
    const bool wanted = last - first < 10 || g == first || g == last || g % 5 == 0;
    if (!wanted) continue;
    const int end = kStep * (g - first) + 8 * static_cast<int>(std::to_string(g).size()) + 8;
    if (!kept.empty() && end > kStep * (kept.back() - first)) continue;
    kept.push_back(g);
  }
  return {kept.rbegin(), kept.rend()};
}

void DrawPoint(platform::GraphicsScreen& screen, int x, int ymoy, int ymax) {
  screen.SetColour(kWhite);
  screen.Circle(x, ymax, 1);
  screen.Circle(x, ymoy, 1);
}

void DrawNumber(platform::GraphicsScreen& screen, int x, int g) {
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
  DrawScale(screen, moy);
  DrawScale(screen, max);

  auto ymax = [&](int g) { return max.Y(statistics.maxTable[g]); };
  auto ymoy = [&](int g) { return moy.Y(statistics.moyTable[g]); };
  const int first = maxgen < kShownGenerations ? 1 : maxgen - (kShownGenerations - 1);
  auto x = [&](int g) { return kLeft + kStep * (g - first + 1); };
  for (int g = first; g <= maxgen - 1; ++g) {
    screen.SetColour(kRed);
    screen.Line(x(g), ymax(g), x(g + 1), ymax(g + 1));
    screen.Line(x(g), ymoy(g), x(g + 1), ymoy(g + 1));
    DrawPoint(screen, x(g), ymoy(g), ymax(g));
  }
  DrawPoint(screen, x(maxgen), ymoy(maxgen), ymax(maxgen));
  for (int g : NumberedGenerations(first, maxgen)) DrawNumber(screen, x(g), g);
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
