// The progress line of a search on worker threads, and the loop that keeps the screen and the
// keyboard while it runs: Escape stops it, other keys wait for the questions that follow.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"

namespace optimiser {

// " 42.7 %   5 123 456 conceptions/s   reste 0 min 12 s   Echap : arrêter" on row 3.
void showProgress(std::uint64_t examined, std::uint64_t total, double seconds);

// Follows a DesignSearch or a FrontSearch to its end, redrawing the progress line a few times
// a second, and returns its result; seconds gets the time it took.
template <class Search>
auto followSearch(Search& search, int threads, double& seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  platform::ClearWindow();
  platform::WriteLine(platform::Cp437FromUtf8("Examen de toutes les conceptions du mode (" +
                                              std::to_string(threads) + " fils de calcul)"));
  for (;;) {
    while (const std::optional<platform::Key> key = platform::Con().WaitingKey()) {
      if (!key->extended && key->code == platform::keycode::kEscape) {
        search.stop();
      } else {
        platform::Con().TypeAhead(*key);
      }
    }
    const bool done = search.waitFor(std::chrono::milliseconds(250));
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    showProgress(search.examined(), search.total(), seconds);
    if (done) break;
  }
  return search.result();
}

}  // namespace optimiser
