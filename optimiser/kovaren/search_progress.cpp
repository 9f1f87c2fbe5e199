// The progress of a search on the screen.
#include "optimiser/kovaren/search_progress.h"

#include <optional>
#include <string>

#include "optimiser/design/search_follower.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace optimiser {

double followOnScreen(SearchThreads& search, int threads) {
  platform::ClearWindow();
  platform::WriteLine(platform::Cp437FromUtf8("Examen de toutes les conceptions du mode (" +
                                              std::to_string(threads) + " fils de calcul)"));
  return followSearch(search, [](const SearchProgress& p) {
    bool stop = false;
    // All waiting keys are drained at each call, even after Escape, so later ones are still passed
    // on and stop stays true. An extended key sharing Escape's code does not stop the search.
    while (const std::optional<platform::Key> key = platform::Con().WaitingKey()) {
      if (!key->extended && key->code == platform::keycode::kEscape)
        stop = true;
      else
        platform::Con().TypeAhead(*key);
    }
    platform::GotoXY(1, 3);
    platform::Write(platform::Cp437FromUtf8(p.line() + "   Echap : arrêter"));
    // Erases the tail of the previous text when the new progress line is shorter.
    platform::ClearToEndOfLine();
    return stop;
  });
}

}  // namespace optimiser
