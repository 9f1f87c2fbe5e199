// The bar menu: a list of up to six items, one marked by a blinking
// arrow, moved by the arrows, space, + and -, chosen by Enter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/keys.h"

namespace toolkit {

struct MenuRecord {
  bool framed = true;
  std::string title;  // code page 437
  std::uint8_t count = 0;
  std::array<std::string, 6> items;  // items[0] is item 1
  // Escape chooses the last item, as F10 and 0 do: for a menu whose last item goes back.
  // Off by default, where Escape does nothing (the main menus).
  bool escapeChoosesLast = false;
};

// Builds a record from UTF-8 texts.
MenuRecord MakeMenu(const char* title, std::initializer_list<const char*> items);
// The same, for a menu whose last item goes back: Escape chooses it too.
MenuRecord MakeBackMenu(const char* title, std::initializer_list<const char*> items);

// Applies one key to the choice; done when an item is chosen. With escapeChoosesLast,
// Escape chooses the last item.
void MenuKey(platform::Key key, std::uint8_t& choice, bool& done, std::uint8_t count,
             bool escapeChoosesLast = false);

// Draws the menu in the active window and returns when an item is chosen.
void BarMenu(const MenuRecord& menu, std::uint8_t& choice);

// First step of every menu screen: whole screen, palette, clear, banner.
void MenuScreenBackground();
// Left panel window with its titled frame.
void OpenLeftPanel(std::string_view heading);
// Right panel window, where the bar menu goes.
void OpenRightPanel();

}  // namespace toolkit
