// The convergence plot: its picture drawn from the statistics tables, and the plot-only road
// from the run files to the listing, with its refusals of files that no run left.
#include "optimiser/kovaren/convergence_plot.h"

#include <png.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "optimiser/kovaren/optimisation_run.h"
#include "optimiser/kovaren/parameter_dialogue.h"
#include "optimiser/ga/run_statistics.h"
#include "platform/console.h"
#include "platform/file_error.h"
#include "platform/graphics_screen.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "toolkit/error_screen.h"

namespace {

using optimiser::OptimiserState;
using optimiser::RunRequest;
using optimiser::RunStatistics;
using platform::GraphicsScreen;

constexpr std::uint8_t kGreen = 2, kRed = 4, kMagenta = 5, kWhite = 15;

// Tables of n generations: means from `moy` and maxima from `max`, by generation number.
template <typename Moy, typename Max>
RunStatistics Tables(int n, Moy moy, Max max) {
  RunStatistics statistics;
  for (int g = 1; g <= n; ++g) {
    statistics.moyTable[g] = moy(g);
    statistics.maxTable[g] = max(g);
    statistics.bestStrings[g] = "b:=" + std::string(6, g % 2 ? '1' : '0');
  }
  return statistics;
}

// A circle of radius 1 drawn there: its four pixels white.
bool CircleAt(const GraphicsScreen& screen, int x, int y) {
  return screen.At(x - 1, y) == kWhite && screen.At(x + 1, y) == kWhite &&
         screen.At(x, y - 1) == kWhite && screen.At(x, y + 1) == kWhite;
}

// The x of every label written in magenta on the row, and their texts.
std::vector<std::pair<int, std::string>> Labels(const GraphicsScreen& screen, int y) {
  std::vector<std::pair<int, std::string>> labels;
  for (const platform::GraphicText& text : screen.Texts())
    if (text.y == y && text.colour == kMagenta) labels.emplace_back(text.x, text.cp437);
  return labels;
}

// A pixel of the colour at (x, y) or one of its eight neighbours.
bool Near(const GraphicsScreen& screen, int x, int y, std::uint8_t colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (screen.At(x + dx, y + dy) == colour) return true;
  return false;
}

// The shown generations stand 14 pixels apart from x = 114, right of the fitness scale; two
// numbers under the axes never run together, so with one digit in 8 pixels every second one
// is numbered, ending with the last.
TEST(ConvergencePicture, TenGenerationsFromX114To240NumberedEverySecond) {
  // Rising means and maxima: generation 10 is the best, generation 1 the worst.
  const RunStatistics s = Tables(
      10, [](int g) { return 0.1 * g; }, [](int g) { return 2.0 * g; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 10);

  std::vector<std::pair<int, std::string>> expected;
  for (int g = 2; g <= 10; g += 2) expected.emplace_back(100 + 14 * g, std::to_string(g));
  EXPECT_EQ(Labels(screen, 230), expected);
  EXPECT_EQ(Labels(screen, 440), expected);
  for (int g = 1; g <= 10; ++g) {
    SCOPED_TRACE(g);
    // Each curve scaled to 150 pixels: its best on its reference line, its worst 150 lower.
    const int x = 100 + 14 * g;
    EXPECT_TRUE(CircleAt(screen, x, static_cast<int>(std::lround(65 + (10 - g) * 150.0 / 9))));
    EXPECT_TRUE(CircleAt(screen, x, static_cast<int>(std::lround(275 + (10 - g) * 150.0 / 9))));
  }
  EXPECT_TRUE(CircleAt(screen, 240, 65));
  EXPECT_TRUE(CircleAt(screen, 114, 215));
  EXPECT_TRUE(CircleAt(screen, 240, 275));
  EXPECT_TRUE(CircleAt(screen, 114, 425));
  // A red segment joins the points; nothing is drawn beyond the last one.
  EXPECT_TRUE(Near(screen, 121, 207, kRed));  // halfway from (114, 215) to (128, 198)
  EXPECT_EQ(screen.At(270, 130), 0);
  EXPECT_FALSE(CircleAt(screen, 254, 65));
}

TEST(ConvergencePicture, FiftyGenerationsShowTheLast35EndingAtX590) {
  // Means fall and rise again; the best mean and maximum are generation 30's.
  const RunStatistics s = Tables(
      50, [](int g) { return 100.0 - (g - 30) * (g - 30); },
      [](int g) { return g <= 30 ? g : 60 - g; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 50);

  // The first shown, then every fifth: generation g at x = 100 + 14 (g - 15).
  std::vector<std::pair<int, std::string>> expected{{114, "16"}};
  for (int g = 20; g <= 50; g += 5) expected.emplace_back(100 + 14 * (g - 15), std::to_string(g));
  EXPECT_EQ(Labels(screen, 230), expected);
  EXPECT_EQ(Labels(screen, 440), expected);
  EXPECT_EQ(expected.back().first, 590);
  // Scaled over all 50 generations: the means run from 100 (g 30) down to 100 - 29² (g 1),
  // which is not shown; generation 30 lies at x = 100 + 14 × 15.
  EXPECT_TRUE(CircleAt(screen, 310, 65));
  EXPECT_TRUE(CircleAt(screen, 310, 275));
  EXPECT_TRUE(CircleAt(screen, 590, static_cast<int>(std::lround(65 + 400 * 150.0 / 841))));
  EXPECT_TRUE(CircleAt(screen, 590, static_cast<int>(std::lround(275 + 20 * 150.0 / 29))));
  EXPECT_TRUE(CircleAt(screen, 114, static_cast<int>(std::lround(65 + 196 * 150.0 / 841))));
}

TEST(ConvergencePicture, FramesLabelsScalesAndReferenceLinesInTheirColours) {
  const RunStatistics s = Tables(
      3, [](int g) { return g; }, [](int g) { return g; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 3);
  for (auto [x, y] : {std::pair{100, 50},
                      {100, 220},
                      {620, 220},
                      {100, 260},
                      {100, 430},
                      {620, 430},
                      {300, 220},
                      {100, 100},
                      {97, 140}})
    EXPECT_EQ(screen.At(x, y), kGreen) << x << "," << y;
  for (auto [x, y] : {std::pair{101, 65}, {620, 65}, {101, 275}, {620, 275}, {400, 65}})
    EXPECT_EQ(screen.At(x, y), kRed) << x << "," << y;

  // Both curves run from 1 to 3 over 150 pixels: 3 on the reference line, 2 halfway, 1 at
  // the bottom, each number ending 6 pixels before the axis.
  std::vector<std::string> texts;
  for (const platform::GraphicText& text : screen.Texts())
    if (text.colour != kMagenta)
      texts.push_back(std::to_string(text.x) + "," + std::to_string(text.y) + "," +
                      std::to_string(text.colour) + " " + platform::Utf8FromCp437(text.cp437));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "230,10,15 Résultats des générations:",
                       "300,40,15 Moyenne",
                       "300,250,15 Maximum",
                       "540,210,4 Générations",
                       "1,40,4 Moy",
                       "1,250,4 Max",
                       "250,460,15 Escape pour continuer",
                       "86,61,15 3",
                       "86,136,15 2",
                       "86,211,15 1",
                       "86,271,15 3",
                       "86,346,15 2",
                       "86,421,15 1",
                   }));
}

// Scale numbers of any size stand whole between the screen's left edge and the axis.
TEST(ConvergencePicture, ScaleNumbersFitBeforeTheAxis) {
  const RunStatistics s = Tables(
      2, [](int g) { return -1.23456789e10 * g; }, [](int g) { return -1.23456e300 * g; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 2);
  int numbers = 0;
  for (const platform::GraphicText& text : screen.Texts()) {
    if (text.colour != kWhite || text.x >= 100) continue;
    ++numbers;
    EXPECT_GE(text.x, 0) << text.cp437;
    EXPECT_LE(text.x + 8 * static_cast<int>(text.cp437.size()), 96) << text.cp437;
  }
  EXPECT_EQ(numbers, 6);
  // The means' top starts from 0, so the scale runs from 0 down to -2.4691e10: halfway down
  // stands -1.23456789e10, to five digits.
  bool halfway = false;
  for (const platform::GraphicText& text : screen.Texts())
    halfway = halfway || (text.y == 136 && text.cp437 == "-1.2346e+10");
  EXPECT_TRUE(halfway);
}

// Scores of the weighted objective lie near 1e10: five digits would write every number of a
// scale as 1e+10. The means, 9999999100 to 9999999500, take the ten digits that part them; the
// maxima, 9999999999.1 to 9999999999.5, would need thirteen characters, more than the room
// before the axis, and are written as offsets from a base written once over "Max".
TEST(ConvergencePicture, ScaleNumbersDifferWhereTheValuesDo) {
  const RunStatistics s = Tables(
      5, [](int g) { return 9999999000.0 + 100 * g; },
      [](int g) { return 9999999999.0 + 0.1 * g; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 5);
  std::vector<std::string> numbers;
  std::string base;
  for (const platform::GraphicText& text : screen.Texts()) {
    if (text.colour != kWhite) continue;
    if (text.x + 8 * static_cast<int>(text.cp437.size()) == 94) numbers.push_back(text.cp437);
    if (text.x == 33) base = std::to_string(text.y) + " " + text.cp437;
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"9999999500", "9999999300", "9999999100", "+0.4",
                                               "+0.2", "+0"}));
  EXPECT_EQ(base, "250 base 9999999999.1");
}

TEST(ConvergencePicture, FlatMaximumLeavesBothCurvesUnscaled) {
  const RunStatistics s = Tables(
      4, [](int g) { return 10.0 - 3 * g; }, [](int) { return 0.75; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 4);
  for (int g = 1; g <= 4; ++g) {
    SCOPED_TRACE(g);
    EXPECT_TRUE(CircleAt(screen, 100 + 14 * g, 65 + 3 * (g - 1)));  // k = 1, not 150 / 9
    EXPECT_TRUE(CircleAt(screen, 100 + 14 * g, 275));
  }
}

TEST(ConvergencePicture, UnscaledMeanFarBelowRunsItsSegmentDownOffTheScreen) {
  // A flat maximum leaves the means unscaled: the second mean lies 10^15 pixels lower.
  const RunStatistics s = Tables(
      2, [](int g) { return g == 1 ? 0 : -1e15; }, [](int) { return 0.75; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 2);
  EXPECT_TRUE(CircleAt(screen, 114, 65));
  EXPECT_EQ(screen.At(114, 300), kRed);
  EXPECT_EQ(screen.At(115, 479), kRed);
  EXPECT_EQ(screen.At(114, 55), 0);
}

TEST(ConvergencePicture, FlatMeanAloneKeepsTheMaximumScaled) {
  const RunStatistics s = Tables(
      2, [](int) { return 4.0; }, [](int g) { return 1.0 * g; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 2);
  EXPECT_TRUE(CircleAt(screen, 114, 65));
  EXPECT_TRUE(CircleAt(screen, 128, 65));
  EXPECT_TRUE(CircleAt(screen, 114, 425));
  EXPECT_TRUE(CircleAt(screen, 128, 275));
}

TEST(ConvergencePicture, SingleGenerationDrawsItsOnePoint) {
  const RunStatistics s = Tables(
      1, [](int) { return 0.5; }, [](int) { return 0.9; });
  GraphicsScreen screen;
  optimiser::drawConvergencePicture(screen, s, 1);
  EXPECT_TRUE(CircleAt(screen, 114, 65));
  EXPECT_TRUE(CircleAt(screen, 114, 275));
  EXPECT_EQ(Labels(screen, 230), (std::vector<std::pair<int, std::string>>{{114, "1"}}));
  EXPECT_EQ(Labels(screen, 440), (std::vector<std::pair<int, std::string>>{{114, "1"}}));
  // No curve: red only on the reference lines and in the red texts.
  for (int y = 0; y < 480; ++y)
    for (int x = 100; x < 640; ++x)
      if (screen.At(x, y) == kRed && y != 65 && y != 275 && !(y >= 210 && y < 218 && x >= 540))
        ADD_FAILURE() << "red at " << x << "," << y;
}

// The road of the optimisation menu's plot item, in the window inside the right panel's frame.
class PlotRoad : public ScriptedConsole {
 protected:
  void SetUp() override {
    ScriptedConsole::SetUp();
    platform::SetWindow(39, 9, 78, 24);
    platform::SetAttr(0x1F);
    state.plotConvergence = [](OptimiserState& s) { optimiser::plotConvergence(s, {}); };
  }

  // A logged row as characters, one a cell.
  static std::u32string CellsOf(const std::string& row) {
    std::u32string cells;
    for (std::size_t pos = 0; pos < row.size();) cells += platform::DecodeUtf8(row, pos);
    return cells;
  }

  // The image's colour at a pixel, by its number in the graphics palette.
  static int PngColour(const std::vector<png_byte>& rgb, int x, int y) {
    const png_byte* p = &rgb[3 * (y * 640 + x)];
    for (int c = 0; c < 16; ++c)
      if (platform::kGraphicsPalette[c] == platform::Rgb{p[0], p[1], p[2]}) return c;
    return -1;
  }

  // convergence.png as 640 × 480 RGB triples; empty when it cannot be read.
  static std::vector<png_byte> SavedImage() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, "convergence.png")) return {};
    if (image.width != 640 || image.height != 480) {
      png_image_free(&image);
      return {};
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    return rgb;
  }

  // The number of pixels of the image that differ from the picture.
  static int PixelsNotIn(const std::vector<png_byte>& rgb, const GraphicsScreen& picture) {
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (PngColour(rgb, x, y) != picture.At(x, y)) ++wrong;
    return wrong;
  }

  // The rows of the plot's window, each trimmed, joined by one blank: the listing wraps
  // between words and fields.
  static std::string PanelText() {
    std::string panel;
    for (int row = 9; row <= 24; ++row) {
      std::string text = Cells(row, 39, 78);
      if (text.find_first_not_of(' ') == std::string::npos) continue;
      if (!panel.empty()) panel += ' ';
      panel += text.erase(text.find_last_not_of(' ') + 1);
    }
    return panel;
  }

  TempDir dir;
  OptimiserState state;
};

TEST_F(PlotRoad, AfterARunShowsBothCurvesThenTheListingAndSavesTheImage) {
  Keys("N\r6\r30\r12\rO\r\r");
  optimiser::runOptimisation(state, RunRequest::TestRun);
  Keys("xy");
  optimiser::runOptimisation(state, RunRequest::PlotOnly);

  const std::vector<LoggedScreen> screens = LoggedScreens(Log());
  ASSERT_EQ(screens.size(), 2u) << Log();
  const LoggedScreen& plot = screens[0];
  ASSERT_EQ(plot.size(), 25u);
  EXPECT_EQ(plot[0], std::string(29, ' ') + "Résultats des générations:");
  EXPECT_EQ(CellsOf(plot[2]).find(U"Moyenne"), 38u);
  EXPECT_EQ(CellsOf(plot[13]).find(U"Maximum"), 38u);
  EXPECT_EQ(CellsOf(plot[11]).find(U"Générations"), 68u);
  EXPECT_EQ(plot[2].substr(0, 3), "Moy");
  EXPECT_EQ(plot[13].substr(0, 3), "Max");
  // Under the axes the first and last generations and every fifth, apart; before the axes
  // (column 12) each curve's scale, a number on its reference line's row.
  for (int row : {12, 23}) {
    std::istringstream numbers(plot[row]);
    std::vector<int> shown;
    for (int g; numbers >> g;) shown.push_back(g);
    EXPECT_EQ(shown, (std::vector<int>{1, 5, 10, 12})) << plot[row];
  }
  for (int row : {3, 14}) {
    const std::string scale = plot[row].substr(0, 12);
    EXPECT_NE(scale.find_first_of("0123456789"), std::string::npos) << plot[row];
    EXPECT_EQ(scale.find_first_not_of(" 0123456789.-+e"), std::string::npos) << plot[row];
  }
  EXPECT_NE(plot[24].find("Escape pour continuer"), std::string::npos);
  // Braille dots between each curve's reference line and its axis: both curves are there,
  // from generation 1 (x 114, column 14 or 15) to generation 12 (x 268, column 33 or 34).
  auto dotted = [&](int from_row, int to_row, int col) {
    for (int row = from_row; row <= to_row; ++row) {
      const std::u32string cells = CellsOf(plot[row]);
      for (int c = col; c <= col + 1 && c < static_cast<int>(cells.size()); ++c)
        if (cells[c] > U'\u2800' && cells[c] <= U'\u28FF') return true;
    }
    return false;
  };
  EXPECT_TRUE(dotted(3, 10, 14));
  EXPECT_TRUE(dotted(3, 10, 33));
  EXPECT_TRUE(dotted(14, 21, 14));
  EXPECT_TRUE(dotted(14, 21, 33));

  // The listing of stockage.SGA follows the key, in the right panel, each record cut before
  // its fields to the window's 40 columns, and names the files.
  EXPECT_EQ(screens[1][8].substr(0, 38), std::string(38, ' '));
  std::vector<std::string> rows;
  for (int row = 9; row <= 24; ++row) {
    std::string text = Cells(row, 39, 78);
    if (text.find_first_not_of(' ') != std::string::npos)
      rows.push_back(text.erase(text.find_last_not_of(' ') + 1));
  }
  const std::vector<std::string> last = {
      "g12/max" + platform::FormatExponent(state.statistics.maxTable[12]),
      "/moy" + platform::FormatExponent(state.statistics.moyTable[12]),
      "/" + state.statistics.bestStrings[12],
      "Tracé enregistré dans convergence.png",
      "et convergence.svg",
  };
  ASSERT_GE(rows.size(), last.size());
  EXPECT_EQ(std::vector<std::string>(rows.end() - 5, rows.end()), last);
  for (const std::string& row : rows)
    EXPECT_EQ(row.find("Tracé des"), std::string::npos) << "the run files agree: no note";

  // The chart of the whole run in convergence.png, not the screen's picture.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, "convergence.png"));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  GraphicsScreen expected;
  optimiser::drawConvergenceChart(expected, state.statistics, 12, {});
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (PngColour(rgb, x, y) != expected.At(x, y)) ++wrong;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(FileBytes("convergence.svg"), optimiser::convergenceSvg(state.statistics, 12, {}));
}

constexpr const char* kBestOfLastRun =
    " 2.0000000000E+01  1.0000000000E-01  2.0000000000E-01  3.0000000000E+00  1.4000000000E+02 "
    " 1.0000000000E+01\r\n";

struct BadFiles {
  const char* what;
  std::string records;  // stockage.SGA's bytes, or "-" for no file
  const char* maxgen;   // maxgen.sga's text, or nullptr for no file
  const char* file;
  const char* reason;  // UTF-8, or empty for the system's own reason
};

void PrintTo(const BadFiles& bad, std::ostream* out) { *out << bad.what; }

class PlotRefusal : public PlotRoad, public ::testing::WithParamInterface<BadFiles> {};

TEST_P(PlotRefusal, EndsTheRoadWithAFrenchMessageAndDrawsNothing) {
  const BadFiles& bad = GetParam();
  if (bad.records != "-") platform::WriteTextFile(optimiser::kStatisticsRecords, bad.records);
  if (bad.maxgen) platform::WriteTextFile(optimiser::kMaxgenFile, bad.maxgen);
  platform::WriteTextFile("meilleur.ind", kBestOfLastRun);
  state.statistics.maxTable[1] = 42;

  try {
    optimiser::runOptimisation(state, RunRequest::PlotOnly);
    ADD_FAILURE() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.file(), bad.file);
    if (*bad.reason) {
      EXPECT_EQ(platform::Utf8FromCp437(error.reason()), bad.reason);
    }
    EXPECT_FALSE(error.reason().empty());
  }
  EXPECT_EQ(Log(), "");
  EXPECT_FALSE(std::filesystem::exists("convergence.png"));
  EXPECT_FALSE(std::filesystem::exists("convergence.svg"));
  EXPECT_EQ(state.statistics.maxTable[1], 42) << "tables untouched";
  EXPECT_EQ(FileBytes("meilleur.ind"), kBestOfLastRun) << "the last gear run's list kept";
  if (bad.records != "-") {
    EXPECT_EQ(FileBytes(optimiser::kStatisticsRecords), bad.records);
  }
  if (bad.maxgen) {
    EXPECT_EQ(FileBytes(optimiser::kMaxgenFile), bad.maxgen);
  }
}

std::string Records(int generations, std::size_t extra_bytes = 0) {
  return std::string(12 * (generations + 1) + extra_bytes, '\0');
}

TEST_F(PlotRoad, DrawsTheGenerationsSavedWhenMaxgenAnnouncesAnotherNumber) {
  // A run stopped before its first save leaves its maxgen.sga beside the statistics of the
  // run before it, which may be shorter or longer.
  for (auto [saved, announced] : {std::pair{3, 5}, std::pair{5, 3}}) {
    SCOPED_TRACE(saved);
    const RunStatistics last = Tables(
        saved, [](int g) { return 0.5 * g; }, [](int g) { return 1.0 * g * g; });
    optimiser::writeStatisticsFiles(last, saved);
    platform::WriteTextFile(optimiser::kMaxgenFile, std::to_string(announced));
    state.statistics = RunStatistics{};
    Keys("xy");
    optimiser::runOptimisation(state, RunRequest::PlotOnly);

    // The chart of the generations that stockage.SGA holds.
    GraphicsScreen expected;
    optimiser::drawConvergenceChart(expected, last, saved, {});
    const std::vector<png_byte> rgb = SavedImage();
    ASSERT_FALSE(rgb.empty());
    EXPECT_EQ(PixelsNotIn(rgb, expected), 0);

    // The listing ends with the last record, the note and the files' names.
    const std::string record =
        "g" + std::to_string(saved) + "/max" + platform::FormatExponent(last.maxTable[saved]);
    const std::string note = "Tracé des " + std::to_string(saved) +
                             " générations de stockage.SGA (maxgen.sga en annonce " +
                             std::to_string(announced) + ")";
    const std::string panel = PanelText();
    EXPECT_NE(panel.find(record + " /moy"), std::string::npos) << panel;
    EXPECT_NE(panel.find(note + " Tracé enregistré dans convergence.png"), std::string::npos)
        << panel;
    EXPECT_EQ(FileBytes(optimiser::kMaxgenFile), std::to_string(announced));
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadRunFiles, PlotRefusal,
    ::testing::Values(
        BadFiles{"no statistics", "-", "3", "stockage.SGA", ""},
        BadFiles{"empty statistics", "", "3", "stockage.SGA", "ne contient aucune génération"},
        BadFiles{"record 0 only", Records(0), "1", "stockage.SGA", "ne contient aucune génération"},
        BadFiles{"cut record", Records(3, 5), "3", "stockage.SGA",
                 "incomplet : sa dernière génération est coupée"},
        BadFiles{"no maxgen", Records(3), nullptr, "maxgen.sga", ""},
        BadFiles{"maxgen not a number", Records(3), "trois", "maxgen.sga",
                 "ne contient pas un nombre de générations de 1 à 70"},
        BadFiles{"maxgen zero", Records(3), "0", "maxgen.sga",
                 "ne contient pas un nombre de générations de 1 à 70"},
        BadFiles{"maxgen above the tables", Records(3), "71", "maxgen.sga",
                 "ne contient pas un nombre de générations de 1 à 70"},
        BadFiles{"more records than a run makes", Records(71), "3", "stockage.SGA",
                 "contient plus de 70 générations"}),
    [](const ::testing::TestParamInfo<BadFiles>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(PlotRoad, RefusalReachesTheMenuAsAMessageBox) {
  optimiser::RunStatistics statistics;
  statistics.maxTable[1] = statistics.moyTable[1] = 1;
  optimiser::writeStatisticsFiles(statistics, 1);
  platform::WriteTextFile(optimiser::kMaxgenFile, "0");
  Keys("\r");
  toolkit::RunRoad([&] { optimiser::runOptimisation(state, RunRequest::PlotOnly); });
  const LoggedScreen box = ScreenShowing(Log(), "ERREUR");
  ASSERT_FALSE(box.empty()) << Log();
  std::string text;
  for (const std::string& row : box) text += row + "\n";
  EXPECT_NE(text.find("Fichier : maxgen.sga"), std::string::npos) << text;
  EXPECT_NE(text.find("Motif : ne contient pas un nombre de générations de 1 à 70"),
            std::string::npos)
      << text;
}

}  // namespace
