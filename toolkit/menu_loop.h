// The loop of every menu screen: draw it, wait in the bar menu, run the chosen item's road,
// again until the last item ("Quitter") is chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "toolkit/bar_menu.h"

namespace toolkit {

// draw_screen draws everything but the bar menu and leaves the right panel open; roads[i]
// runs item i + 1 (an empty road does nothing). choice keeps the item chosen last, so a menu
// shown again opens on it.
void MenuLoop(const MenuRecord& menu, std::uint8_t& choice,
              const std::function<void()>& draw_screen,
              const std::vector<std::function<void()>>& roads);

}  // namespace toolkit
