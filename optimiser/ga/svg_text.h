// Text inside the SVG documents of the charts.
#pragma once

#include <string>

namespace optimiser {

// The text with the five characters XML reserves escaped.
std::string svgEscaped(const std::string& text);

}  // namespace optimiser
