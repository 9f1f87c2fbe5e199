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
};

// Builds a record from UTF-8 texts.
MenuRecord MakeMenu(const char* title, std::initializer_list<const char*> items);

// Applies one key to the choice; done when an item is chosen.
void MenuKey(platform::Key key, std::uint8_t& choice, bool& done, std::uint8_t count);

// Draws the menu in the active window and returns when an item is chosen.
void BarMenu(const MenuRecord& menu, std::uint8_t& choice);

// The same for a menu without an item to go back: Escape, F10 and 0 leave it, and it
// returns false; true when an item is chosen.
bool BarMenuOrBack(const MenuRecord& menu, std::uint8_t& choice);

// First step of every menu screen: whole screen, palette, clear, banner.
void MenuScreenBackground();
// Left panel window with its titled frame.
void OpenLeftPanel(std::string_view heading);
// Right panel window, where the bar menu goes.
void OpenRightPanel();

}  // namespace toolkit
