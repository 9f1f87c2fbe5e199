// Following a search to its end, and its progress in words.
#include "optimiser/design/search_follower.h"

#include <chrono>
#include <cmath>

#include "optimiser/design/search_listing.h"
#include "platform/number_format.h"

namespace optimiser {
namespace {

// Polls a running search until its workers have ended, handing each snapshot to a callback that
// may ask for a stop, and words a snapshot as share done, rate and time left.
std::string Duration(double seconds) {
  const long s = std::lround(seconds);
  return std::to_string(s / 60) + " min " +
         platform::FormatFixed(static_cast<double>(s % 60), 2, 0) + " s";
}

}  // namespace

std::string SearchProgress::line() const {
  const double rate = seconds > 0 ? examined / seconds : 0;
  std::string text = platform::FormatFixed(100.0 * examined / total, 5, 1) + " %   " +
                     groupedCount(static_cast<std::uint64_t>(rate)) + " conceptions/s   reste ";
  // With nothing examined yet the rate is 0, and dividing by it would give no usable time.
  return text + (rate > 0 ? Duration((total - examined) / rate) : std::string("?"));
}

double followSearch(SearchThreads& search, const std::function<bool(const SearchProgress&)>& tick) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (;;) {
    SearchProgress p;
    p.done = search.waitFor(std::chrono::milliseconds(250));
    p.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    p.examined = search.examined();
    p.total = search.total();
    // A stop is only a request: the loop goes on until the wait reports the end, so the workers
    // have finished when this returns.
    if (tick(p) && !p.done) search.stop();
    if (p.done) return p.seconds;
  }
}

}  // namespace optimiser
