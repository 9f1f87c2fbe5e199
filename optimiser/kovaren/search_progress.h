// A search on worker threads followed on the screen: its progress line, and the keyboard while
// it runs: Escape stops it, other keys wait for the questions that follow.
#pragma once

#include "optimiser/design/search_threads.h"

namespace optimiser {

// Clears the window, names the threads, and redraws the progress line on row 3 a few times a
// second (" 42.7 %   5 123 456 conceptions/s   reste 0 min 12 s   Echap : arrêter") until the
// search ends; returns the seconds it took.
double followOnScreen(SearchThreads& search, int threads);

}  // namespace optimiser
