// The caller's side of a search on worker threads, the same for both faces: it waits for the
// workers a few times a second, tells the progress to a face and stops the search when the
// face asks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "optimiser/design/search_threads.h"

namespace optimiser {

struct SearchProgress {
  std::uint64_t examined = 0, total = 0;
  double seconds = 0;  // since the search started
  bool done = false;   // the workers have ended (the search is whole or stopped)

  // "42.7 %   5 123 456 conceptions/s   reste 0 min 12 s" (UTF-8), "reste ?" before the
  // first designs are counted.
  std::string line() const;
};

// Follows the search to its end, calling `tick` every quarter of a second and once more at
// the end; the search is asked to stop when tick returns true. Returns the seconds it took.
double followSearch(SearchThreads& search, const std::function<bool(const SearchProgress&)>& tick);

}  // namespace optimiser
