// Scales, numbered ticks and points of the convergence chart.
#include "optimiser/ga/chart_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace optimiser {
namespace {

struct Scale {
  double low = 0, high = 1, step = 0.2;
};

// About five intervals over the range, each 1, 2 or 5 times a power of ten.
double RoundStep(double range) {
  const double rough = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double ratio = rough / power;
  return power * (ratio < 1.5 ? 1 : ratio < 3.5 ? 2 : ratio < 7.5 ? 5 : 10);
}

Scale FitnessScale(const RunStatistics& statistics, int generations) {
  double low = INFINITY, high = -INFINITY;
  for (int g = 1; g <= generations; ++g)
    for (double v : {statistics.maxTable[g], statistics.moyTable[g]})
      if (std::isfinite(v)) {
        low = std::min(low, v);
        high = std::max(high, v);
      }
  if (low > high) return {};
  if (low == high) {
    // A flat run gets a band around its one value.
    const double margin = low != 0 ? std::abs(low) / 20 : 1;
    low -= margin;
    high += margin;
  }
  Scale scale;
  scale.step = RoundStep(high - low);
  scale.low = std::floor(low / scale.step) * scale.step;
  scale.high = std::ceil(high / scale.step) * scale.step;
  return scale;
}

// A tick's number, with just the decimals its step needs; large or tiny numbers in exponent
// notation, with as many digits as part two ticks (up to what a double holds): the plot
// makes room for them.
std::string FitnessLabel(double v, const Scale& scale) {
  if (std::abs(v) < scale.step * 1e-6) v = 0;  // no "-0.00" from a sum's rounding
  const double largest = std::max(std::abs(scale.low), std::abs(scale.high));
  const int step_power = static_cast<int>(std::floor(std::log10(scale.step)));
  char text[40];
  std::to_chars_result end;
  if (largest >= 1e6 || scale.step < 1e-4) {
    const int digits =
        std::clamp(static_cast<int>(std::floor(std::log10(largest))) - step_power, 0, 15);
    end = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, digits);
  } else {
    end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed,
                        std::clamp(-step_power, 0, 6));
  }
  std::string label(text, end.ptr);
  std::replace(label.begin(), label.end(), 'e', 'E');
  return label;
}

// Every generation up to 15, then every second, fifth or tenth, and always the first.
int GenerationStep(int generations) {
  return generations <= 15 ? 1 : generations <= 30 ? 2 : generations <= 75 ? 5 : 10;
}

}  // namespace

ChartLayout layOutChart(const RunStatistics& statistics, int generations) {
  ChartLayout layout;
  const Scale scale = FitnessScale(statistics, generations);
  const int intervals = static_cast<int>(std::lround((scale.high - scale.low) / scale.step));
  std::vector<std::string> labels;
  std::size_t widest = 0;
  for (int i = 0; i <= intervals; ++i) {
    labels.push_back(FitnessLabel(scale.low + i * scale.step, scale));
    widest = std::max(widest, labels.back().size());
  }
  // The numbers end kTickGap pixels before the axis and begin at least kMargin from the page's
  // edge.
  constexpr int kTickGap = 6, kMargin = 4;
  layout.left =
      std::max(ChartLayout::kLeft, kMargin + kChartGlyph * static_cast<int>(widest) + kTickGap);

  const double width = ChartLayout::kRight - layout.left;
  auto x = [&](int g) {
    return generations == 1 ? layout.left + width / 2
                            : layout.left + (g - 1) * width / (generations - 1);
  };
  const int step = GenerationStep(generations);
  for (int g = 1; g <= generations; ++g)
    if (g == 1 || g % step == 0) layout.generationTicks.push_back({x(g), std::to_string(g)});

  const double height = ChartLayout::kBottom - ChartLayout::kTop;
  auto y = [&](double v) -> std::optional<double> {
    if (!std::isfinite(v)) return std::nullopt;
    return ChartLayout::kBottom - (v - scale.low) / (scale.high - scale.low) * height;
  };
  for (int i = 0; i <= intervals; ++i)
    layout.fitnessTicks.push_back({*y(scale.low + i * scale.step), labels[i]});
  for (int g = 1; g <= generations; ++g)
    layout.points.push_back({x(g), y(statistics.maxTable[g]), y(statistics.moyTable[g])});
  return layout;
}

}  // namespace optimiser
