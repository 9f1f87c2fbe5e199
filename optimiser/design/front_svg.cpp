// The front's chart as an SVG document: the page of the PNG image, drawn by the viewer at
// any size.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "optimiser/design/front_chart.h"
#include "optimiser/ga/svg_text.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

// Writes the front's chart to a stream as SVG elements, with every coordinate rounded to one
// decimal. The layout is computed once from the front and Ptrans; it supplies the ticks and the
// mapping from capacity and volume to page positions. SVG paints elements in document order, so
// the order of the writes decides what covers what: background, grid, frame, design markers, the
// front's path, then the Ptrans marks and captions.
std::string N(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

void Line(std::ostream& out, double x0, double y0, double x1, double y1, const char* colour,
          double width = 1) {
  out << "<line x1=\"" << N(x0) << "\" y1=\"" << N(y0) << "\" x2=\"" << N(x1) << "\" y2=\"" << N(y1)
      << "\" stroke=\"" << colour << "\" stroke-width=\"" << N(width) << "\"/>\n";
}

// Escapes the text, so a label holding & or < cannot break the XML. The anchor is written as it
// stands and must already be valid in an attribute.
void Text(std::ostream& out, double x, double y, const std::string& text,
          const char* anchor = "middle", int size = 12) {
  out << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-size=\"" << size
      << "\" text-anchor=\"" << anchor << "\">" << svgEscaped(text) << "</text>\n";
}

}  // namespace

void writeFrontSvg(std::ostream& out, const FrontResult& front, const SearchInput& input) {
  const double ptrans = input.start.Ptrans;
  const FrontLayout l = layOutFront(front, ptrans);
  constexpr int left = FrontLayout::kLeft, right = FrontLayout::kRight;
  constexpr int top = FrontLayout::kTop, bottom = FrontLayout::kBottom;
  // The viewBox has the same size as the page, so layout coordinates are used unscaled. The
  // literals 320, 462 and 477 below depend on this 640 by 480 page.
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" "
         "viewBox=\"0 0 640 480\" font-family=\"sans-serif\">\n"
         "<rect width=\"640\" height=\"480\" fill=\"#ffffff\"/>\n";
  const std::vector<std::string> title = frontChartTitle(input);
  // Baselines fall at 14, 33.2, 52.4 and so on, centred on half the page width.
  for (std::size_t i = 0; i < title.size(); ++i) Text(out, 320, 14 + 19.2 * i, title[i]);
  for (const FrontTick& t : l.volumeTicks) {
    Line(out, left, t.at, right, t.at, "#aaaaaa");
    Line(out, left - 4, t.at, left, t.at, "#000000");
    Text(out, left - 6, t.at + 4, t.label, "end");
  }
  for (const FrontTick& t : l.capacityTicks) {
    Line(out, t.at, top, t.at, bottom, "#aaaaaa");
    Line(out, t.at, bottom, t.at, bottom + 4, "#000000");
    Text(out, t.at, bottom + 16, t.label);
  }
  // Drawn after the grid, so the black frame covers the grey line ends; with no fill, the grid
  // stays visible inside.
  out << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << right - left << "\" height=\""
      << bottom - top << "\" fill=\"none\" stroke=\"#000000\"/>\n";
  Text(out, 8, top - 8, "Vol1 (cm³)", "start");
  Text(out, (left + right) / 2.0, bottom + 32,
       "Puissance transmissible P = min(PadmH, PadmF) / Csecu (kW)");
  std::string path;
  for (std::size_t i = 0; i < front.points.size(); ++i) {
    const FrontDesign& d = front.points[i];
    // The negated form also skips a capacity or volume that is not a number, which a test for <= 0
    // would let through.
    if (!(d.capacity > 0 && d.volume > 0)) continue;
    const double x = l.x(d.capacity), y = l.y(d.volume);
    // A single drawn point leaves a lone move in the path, which strokes nothing: only its square
    // shows.
    if (path.empty()) {
      path = "M" + N(x) + " " + N(y);
    } else {
      // Up to this point's volume at the last one's capacity, then across to it.
      path += " V" + N(y) + " H" + N(x);
    }
    out << "<rect x=\"" << N(x - 1.5) << "\" y=\"" << N(y - 1.5)
        << "\" width=\"3\" height=\"3\" fill=\"#0000aa\"/>\n";
  }
  if (!path.empty())
    out << "<path d=\"" << path << "\" fill=\"none\" stroke=\"#0000aa\" stroke-width=\"1\"/>\n";
  if (ptrans > 0) {
    const double x = l.x(ptrans);
    Line(out, x, top, x, bottom, "#aa0000", 2);
    // No circle is drawn when no design is returned, but the Ptrans line stays.
    if (const FrontDesign* d = smallestCarrying(front, ptrans))
      out << "<circle cx=\"" << N(l.x(d->capacity)) << "\" cy=\"" << N(l.y(d->volume))
          << "\" r=\"8\" fill=\"none\" stroke=\"#aa0000\" stroke-width=\"2\"/>\n";
  }
  Text(out, 320, 462, frontChartLegend(front, ptrans));
  if (const std::optional<std::string> partial = frontChartPartial(front, input))
    Text(out, 320, 477, *partial);
  out << "</svg>\n";
}

}  // namespace optimiser
