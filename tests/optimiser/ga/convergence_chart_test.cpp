// The convergence chart kept beside the run: every generation on numbered scales, the title,
// the legend, and the same chart as SVG.
#include "optimiser/ga/convergence_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "optimiser/ga/chart_layout.h"
#include "platform/cp437.h"

namespace optimiser {
namespace {

// Colour numbers as the screen's At gives them back for a pixel.
constexpr std::uint8_t kBlue = 1, kRed = 4, kWhite = 15;

// Fills both tables from index 1, since generations count from 1; index 0 is left alone. The
// functions are plain pointers, so a lambda passed here cannot capture anything.
RunStatistics Tables(int n, double (*max)(int), double (*moy)(int)) {
  RunStatistics statistics;
  for (int g = 1; g <= n; ++g) {
    statistics.maxTable[g] = max(g);
    statistics.moyTable[g] = moy(g);
  }
  return statistics;
}

// Maxima rising from 0.1 to 0.9 over 70 generations, means half of them.
RunStatistics Seventy() {
  // Generation 1 gives 0.1 + 0 = 0.1 and generation 70 gives 0.1 + 0.8 * 69 / 69 = 0.9. The means
  // therefore run from 0.05 to 0.45, and the smallest value on the chart is a mean.
  return Tables(
      70, [](int g) { return 0.1 + 0.8 * (g - 1) / 69; },
      [](int g) { return (0.1 + 0.8 * (g - 1) / 69) / 2; });
}

std::vector<std::string> Labels(const std::vector<ChartTick>& ticks) {
  std::vector<std::string> labels;
  for (const ChartTick& tick : ticks) labels.push_back(tick.label);
  return labels;
}

TEST(ChartLayout, SeventyGenerationsSpanTheAxisOnOneFitnessScale) {
  const ChartLayout layout = layOutChart(Seventy(), 70);
  // Asserted first because front() and back() below need a point to exist.
  ASSERT_EQ(layout.points.size(), 70u);
  EXPECT_EQ(layout.points.front().x, ChartLayout::kLeft);
  EXPECT_EQ(layout.points.back().x, ChartLayout::kRight);
  // The axis is labelled at 1, then at each multiple of 5 up to 70: 15 labels in all.
  std::vector<std::string> generations = {"1"};
  for (int g = 5; g <= 70; g += 5) generations.push_back(std::to_string(g));
  EXPECT_EQ(Labels(layout.generationTicks), generations);
  // 0.05 to 0.9 in steps of 0.2 from 0: the fitness of a point read off its height.
  EXPECT_EQ(Labels(layout.fitnessTicks),
            (std::vector<std::string>{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
  EXPECT_EQ(layout.fitnessTicks.front().at, ChartLayout::kBottom);
  EXPECT_EQ(layout.fitnessTicks.back().at, ChartLayout::kTop);
  const double height = ChartLayout::kBottom - ChartLayout::kTop;
  // Rows count downwards, so on this scale from 0 to 1 a fitness v stands at kBottom - v * height.
  // The last maximum, 0.9, lies nine tenths of the way up and the first mean, 0.05, just above the
  // bottom.
  EXPECT_NEAR(*layout.points.back().max, ChartLayout::kBottom - 0.9 * height, 1e-9);
  EXPECT_NEAR(*layout.points.front().moy, ChartLayout::kBottom - 0.05 * height, 1e-9);
}

TEST(ChartLayout, FitnessLabelsHaveTheDecimalsTheirStepNeeds) {
  struct Case {
    const char* what;
    double max, moy;
    std::string first, last;
  };
  // The ends of the scale are round values that enclose the data: 12 and 40 give 10 to 40, while
  // -300 and -100 already fall on ticks and stay as they are. A flat run has no span of its own,
  // so 0.5 gets a band from 0.47 to 0.53.
  const Case cases[] = {
      {"flat run: a band around its value", 0.5, 0.5, "0.47", "0.53"},
      {"penalty scores below zero", -100, -300, "-300", "-100"},
      {"large scores in exponent notation", 1e10, 5e9, "5.0E+09", "1.0E+10"},
      {"whole numbers", 40, 12, "10", "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunStatistics statistics;
    // Both generations hold the same pair, so the scale depends on these two values alone.
    statistics.maxTable[1] = statistics.maxTable[2] = c.max;
    statistics.moyTable[1] = statistics.moyTable[2] = c.moy;
    const std::vector<std::string> labels = Labels(layOutChart(statistics, 2).fitnessTicks);
    ASSERT_GE(labels.size(), 3u);
    // With the check above, a scale must have from 3 to 11 labels, whatever the size of the
    // scores.
    EXPECT_LE(labels.size(), 11u);
    EXPECT_EQ(labels.front(), c.first);
    EXPECT_EQ(labels.back(), c.last);
  }
}

// Penalty scores near 1e10 that differ in their last units need long numbers: the plot moves
// right so that every text on the page stands whole on it, and the numbers still end before
// the axis.
TEST(ConvergenceChart, LongFitnessNumbersAreNeverCut) {
  struct Case {
    const char* what;
    double max, moy;
  };
  const Case cases[] = {
      {"scores of 1e10 two units apart", -1.0000000002e10, -1e10},
      {"tiny negative scores", -3.1e-7, -2.9e-7},
      {"ordinary scores", 0.9, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunStatistics statistics;
    statistics.maxTable[1] = statistics.maxTable[2] = c.max;
    statistics.moyTable[1] = statistics.moyTable[2] = c.moy;
    platform::GraphicsScreen screen;
    drawConvergenceChart(screen, statistics, 2, {});
    // Laid out again from the same statistics to learn the labels and the left edge of the drawn
    // plot. That edge is layout.left, which can lie to the right of the fixed kLeft when the
    // numbers are long.
    const ChartLayout layout = layOutChart(statistics, 2);
    for (const ChartTick& tick : layout.fitnessTicks) {
      const auto drawn = std::find_if(screen.Texts().begin(), screen.Texts().end(),
                                      [&](const platform::GraphicText& t) {
                                        // The position is tested as well as the text, so that a
                                        // generation number with the same digits under the plot is
                                        // not taken for a fitness number.
                                        return t.cp437 == tick.label && t.x < layout.left;
                                      });
      ASSERT_NE(drawn, screen.Texts().end()) << tick.label;
      EXPECT_GE(drawn->x, 0) << tick.label;
      // Characters are 8 pixels wide, so a label of 6 characters starting at x ends at x + 48;
      // that end must leave at least 4 pixels before the axis.
      EXPECT_LE(drawn->x + 8 * static_cast<int>(tick.label.size()), layout.left - 4) << tick.label;
    }
    for (const platform::GraphicText& text : screen.Texts()) {
      EXPECT_GE(text.x, 0) << text.cp437;
      // Code page 437 uses one byte per character, so size() counts characters even in accented
      // texts, and 8 times that is the width to fit in the 640 pixels.
      EXPECT_LE(text.x + 8 * static_cast<int>(text.cp437.size()), 640) << text.cp437;
    }
  }
}

// A single generation gives no span to spread over the axis, hence the middle. Its NaN mean
// becomes an empty optional, while the maximum of the same generation is still plotted.
TEST(ChartLayout, OneGenerationStandsInTheMiddleAndNumbersThatAreNotLeaveGaps) {
  RunStatistics statistics;
  statistics.maxTable[1] = 2;
  statistics.moyTable[1] = NAN;
  const ChartLayout layout = layOutChart(statistics, 1);
  ASSERT_EQ(layout.points.size(), 1u);
  EXPECT_EQ(layout.points[0].x, (ChartLayout::kLeft + ChartLayout::kRight) / 2.0);
  EXPECT_TRUE(layout.points[0].max.has_value());
  EXPECT_FALSE(layout.points[0].moy.has_value());
  EXPECT_EQ(Labels(layout.generationTicks), std::vector<std::string>{"1"});
}

TEST(ConvergenceChart, TitleNamesTheRunAndWhatIsUnknownIsLeftOut) {
  // The first line holds the mode, the second the objective, population and number of generations.
  // An empty text or a population of 0 is dropped along with its separator, and a single
  // generation is written in the singular.
  EXPECT_EQ(chartTitle({"mode 1 : entraxe variable", "fonction multiobjectif", 80}, 70),
            (std::vector<std::string>{"Convergence - mode 1 : entraxe variable",
                                      "fonction multiobjectif - population 80 - 70 générations"}));
  EXPECT_EQ(chartTitle({}, 1),
            (std::vector<std::string>{"Convergence de la dernière course", "1 génération"}));
}

TEST(ConvergenceChart, PictureOnWhiteWithTitleLegendAndBothCurves) {
  const RunStatistics statistics = Seventy();
  platform::GraphicsScreen screen;
  drawConvergenceChart(screen, statistics, 70, {"mode 2 : entraxe imposé", "", 40});
  EXPECT_EQ(screen.At(0, 0), kWhite);
  EXPECT_EQ(screen.At(639, 479), kWhite);
  std::vector<std::string> texts;
  for (const platform::GraphicText& text : screen.Texts())
    texts.push_back(platform::Utf8FromCp437(text.cp437));
  // With the objective left empty, the second title line must start directly with the population,
  // without a leading dash.
  for (const char* expected : {"Convergence - mode 2 : entraxe imposé",
                               "population 40 - 70 générations", "Maximum (meilleur individu)",
                               "Moyenne de la population", "Génération", "Fitness", "70", "0.8"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  // The kept picture must not carry a hint about the Escape key.
  for (const std::string& text : texts) EXPECT_EQ(text.find("Escape"), std::string::npos);
  // Every generation's two points, the maximum in red and the mean in blue.
  const ChartLayout layout = layOutChart(statistics, 70);
  for (int g : {1, 35, 70}) {
    // Generations count from 1 and the points from 0, so generation g is points[g - 1].
    const ChartPoint& p = layout.points[g - 1];
    const int x = static_cast<int>(std::lround(p.x));
    EXPECT_EQ(screen.At(x, static_cast<int>(std::lround(*p.max))), kRed) << g;
    // The mean is probed two pixels above its point, so its blue mark has to reach at least that
    // far up.
    EXPECT_EQ(screen.At(x, static_cast<int>(std::lround(*p.moy)) - 2), kBlue) << g;
  }
}

TEST(ConvergenceChart, SvgHoldsTheSameChartAndStaysSmall) {
  const std::string svg =
      convergenceSvg(Seventy(), 70, {"mode 1 : entraxe variable", "fonction de pénalisation", 80});
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_LT(svg.size(), 16'000u);
  // The closing bracket before the text and the end tag after it make the match cover the whole
  // text element, so a longer title would not pass.
  EXPECT_NE(svg.find(">Convergence - mode 1 : entraxe variable</text>"), std::string::npos);
  EXPECT_NE(svg.find(">fonction de pénalisation - population 80 - 70 générations</text>"),
            std::string::npos);
  EXPECT_NE(svg.find(">Maximum (meilleur individu)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Moyenne de la population</text>"), std::string::npos);
  // Two curves of 70 points each.
  std::size_t curves = 0;
  // Each search restarts one character past the last match; restarting at the match itself would
  // find the same curve for ever.
  for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
       at = svg.find("<polyline", at + 1)) {
    ++curves;
    // The 8 skips the attribute's name, equals sign and opening quote, so the substring up to the
    // next quote is the bare list of coordinates.
    const std::size_t begin = svg.find("points=\"", at) + 8;
    const std::string points = svg.substr(begin, svg.find('"', begin) - begin);
    // Each point is one x,y pair with a single comma, so 70 commas mean 70 points.
    EXPECT_EQ(std::count(points.begin(), points.end(), ','), 70);
  }
  EXPECT_EQ(curves, 2u);
  // Titles are free text, and a raw less-than sign or ampersand would make the SVG malformed XML,
  // so both must come out as entities.
  EXPECT_NE(
      convergenceSvg(Seventy(), 70, {"a < b & c", "", 0}).find(">Convergence - a &lt; b &amp; c<"),
      std::string::npos);
}

}  // namespace
}  // namespace optimiser
