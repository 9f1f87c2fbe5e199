// The chart of a front on its 640 x 480 page: capacity along x and the pinion volume along y,
// both logarithmic, the staircase of the front, the user's Ptrans as a vertical line and the
// smallest design that carries it circled, under a title that names what the front is of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "optimiser/design/design_front.h"
#include "platform/graphics_screen.h"

namespace optimiser {

struct FrontTick {
  double at;  // pixel: x on the capacity axis, y on the volume axis
  std::string label;
};

// Where the chart puts things: the plot area, the numbered ticks and each point's pixel.
struct FrontLayout {
  static constexpr int kLeft = 96, kRight = 616, kTop = 100, kBottom = 400;
  double pMin = 1, pMax = 10, vMin = 1, vMax = 10;  // the axes' ends: kW and cm³
  std::vector<FrontTick> capacityTicks, volumeTicks;
  double x(double capacity) const;   // pixel of a capacity in kW
  double y(double volumeMm3) const;  // pixel of a volume in mm³
};

// Both scales run from a 1, 2 or 5 times a power of ten under the smallest value to one over
// the largest; the capacity axis holds Ptrans too.
FrontLayout layOutFront(const FrontResult& front, double ptrans);

// The title's four lines (UTF-8), each at most 80 characters: the page's width in the font. A
// front rated by method B names it on the second line.
std::vector<std::string> frontChartTitle(const SearchInput& input);

// The legend under the plot (UTF-8).
std::string frontChartLegend(const FrontResult& front, double ptrans);

// The line under the legend (UTF-8) that a stopped search's front is partial; nothing for a
// complete one. A line of its own, short enough for the page and the terminal.
std::optional<std::string> frontChartPartial(const FrontResult& front, const SearchInput& input);

// Where the chart is drawn: on the white page of the files, or on a terminal's black screen,
// in light colours and without grid lines (a braille picture sets a dot wherever a line passes).
enum class FrontPage { Paper, Screen };

void drawFrontChart(platform::GraphicsScreen& screen, const FrontResult& front,
                    const SearchInput& input, FrontPage page = FrontPage::Paper);

}  // namespace optimiser
