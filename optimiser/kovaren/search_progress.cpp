// The progress line of a search.
#include "optimiser/kovaren/search_progress.h"

#include <cmath>

#include "optimiser/design/search_listing.h"
#include "platform/number_format.h"

namespace optimiser {
namespace {

std::string Duration(double seconds) {
  const long s = std::lround(seconds);
  return std::to_string(s / 60) + " min " +
         platform::FormatFixed(static_cast<double>(s % 60), 2, 0) + " s";
}

}  // namespace

void showProgress(std::uint64_t examined, std::uint64_t total, double seconds) {
  const double rate = seconds > 0 ? examined / seconds : 0;
  std::string line = platform::FormatFixed(100.0 * examined / total, 5, 1) + " %   " +
                     groupedCount(static_cast<std::uint64_t>(rate)) + " conceptions/s   reste ";
  line += rate > 0 ? Duration((total - examined) / rate) : std::string("?");
  line += "   Echap : arrêter";
  platform::GotoXY(1, 3);
  platform::Write(platform::Cp437FromUtf8(line));
  platform::ClearToEndOfLine();
}

}  // namespace optimiser
