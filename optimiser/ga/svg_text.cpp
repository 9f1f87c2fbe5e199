// Text inside the SVG documents of the charts.
#include "optimiser/ga/svg_text.h"

namespace optimiser {

// Builds a separate string in one pass, so the ampersands of the entities it appends are not
// escaped again; text that was already escaped is escaped a second time.
std::string svgEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace optimiser
