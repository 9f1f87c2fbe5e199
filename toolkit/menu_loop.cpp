// The menu loop shared by every menu of both programs.
#include "toolkit/menu_loop.h"

namespace toolkit {

void MenuLoop(const MenuRecord& menu, std::uint8_t& choice,
              const std::function<void()>& draw_screen,
              const std::vector<std::function<void()>>& roads) {
  for (;;) {
    draw_screen();
    BarMenu(menu, choice);
    if (choice >= menu.count) return;
    const std::function<void()>& road = roads.at(choice - 1u);
    if (road) road();
  }
}

}  // namespace toolkit
