// Drawing and key loop of the bar menu, and the common menu screen.
#include "toolkit/bar_menu.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/frames.h"
#include "toolkit/palette.h"

namespace toolkit {
namespace {

constexpr std::string_view kMarkerText = "\xC4\x10 ";
// The literal is split because c is a hexadecimal digit: joined, it would become part of the
// escape. The text is 35 cells long, just the inside of a window of 37, the least width at which
// BarMenu writes it.
constexpr std::string_view kKeyLine =
    " Fl\x8A"
    "ches, barre, + , -  et  RETURN ";

struct Layout {
  int item_column;
  int marker_column;
  int spacing;
  int Row(int item) const { return (item - 1) * spacing + 5; }
};

Layout ComputeLayout(int count) {
  // The least item column of 5 keeps the three-cell marker at column 2 or later, clear of the left
  // border. In a window of 42 columns the items start at column 10 and the marker at 7.
  Layout layout{std::max(WindowWidth() / 4, 5), 0, 2};
  layout.marker_column = layout.item_column - 3;
  // Six items two rows apart end on row 15 and need a height of 17; a lower window gets them on
  // successive rows, 5 to 10.
  if (WindowHeight() < layout.Row(count) + 2) layout.spacing = 1;
  return layout;
}

void Mark(const MenuRecord& menu, const Layout& layout, int item) {
  UsePalette(kMarker);
  SetBlink();
  // The marker is three cells wide and starts three before the items, so the cursor ends where the
  // item's text must begin; the blanks in ShowPlain must keep the same width.
  WriteAt(layout.marker_column, layout.Row(item), kMarkerText);
  UsePalette(kCurrent);
  platform::Write(menu.items[item - 1]);
}

// Blanks the marker and writes the item in the given colour.
void ShowPlain(const MenuRecord& menu, const Layout& layout, int item, int role) {
  UsePalette(kMarker);
  SetBlink();
  WriteAt(layout.marker_column, layout.Row(item), "   ");
  UsePalette(role);
  platform::Write(menu.items[item - 1]);
}

// The title's rows inside the frame: one, or, for a title wider than the inside, two cut at
// a blank (the rule under the title then moves down a row, still above the first item).
std::vector<std::string_view> TitleRows(std::string_view title, int room) {
  if (static_cast<int>(title.size()) <= room) return {title};
  // The search includes the position just after the last one that fits, so a blank there gives a
  // full first row. The rows returned are views into the title, which must outlive them.
  std::size_t cut = title.rfind(' ', static_cast<std::size_t>(room));
  if (cut == std::string_view::npos || cut == 0) cut = static_cast<std::size_t>(room);
  std::string_view rest = title.substr(cut);
  // An empty or all-blank rest makes the find return npos; the minimum keeps the prefix within the
  // text.
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  return {title.substr(0, cut), rest.substr(0, static_cast<std::size_t>(room))};
}

}  // namespace

MenuRecord MakeMenu(const char* title, std::initializer_list<const char*> items) {
  MenuRecord menu;
  menu.title = platform::Cp437FromUtf8(title);
  for (const char* item : items) menu.items[menu.count++] = platform::Cp437FromUtf8(item);
  return menu;
}

MenuRecord MakeBackMenu(const char* title, std::initializer_list<const char*> items) {
  MenuRecord menu = MakeMenu(title, items);
  menu.escapeChoosesLast = true;
  return menu;
}

void MenuKey(platform::Key key, std::uint8_t& choice, bool& done, std::uint8_t count,
             bool escapeChoosesLast) {
  done = false;
  auto next = [&] { choice = static_cast<std::uint8_t>(choice % count + 1); };
  // Adding count before taking 2 avoids a negative remainder: from item 1 of 4, (1 + 4 - 2) % 4 +
  // 1 = 4. Count must not be 0.
  auto prev = [&] { choice = static_cast<std::uint8_t>((choice + count - 2) % count + 1); };
  if (key.extended) {
    switch (key.code) {
      case platform::scan::kDown:
      case platform::scan::kRight:
        next();
        break;
      case platform::scan::kUp:
      case platform::scan::kLeft:
        prev();
        break;
      case platform::scan::kHome:
        choice = 1;
        break;
      case platform::scan::kEnd:
        choice = count;
        break;
      case platform::scan::kF10:
        choice = count;
        done = true;
        break;
      default:
        break;
    }
    // The code of an extended key is a scan code and must not be compared with the characters
    // below.
    return;
  }
  switch (key.code) {
    case 13:
      done = true;
      break;
    case ' ':
    case '+':
      next();
      break;
    case 8:
    case '-':
      prev();
      break;
    case '0':
      choice = count;
      done = true;
      break;
    case platform::keycode::kEscape:
      if (escapeChoosesLast) {
        choice = count;
        done = true;
      }
      break;
    default:
      break;
  }
}

void BarMenu(const MenuRecord& menu, std::uint8_t& choice) {
  Layout layout = ComputeLayout(menu.count);
  if (choice < 1 || choice > menu.count) choice = 1;
  const std::vector<std::string_view> title_rows =
      TitleRows(menu.title, menu.framed ? WindowWidth() - 2 : WindowWidth());
  UsePalette(kFrame);
  if (menu.framed) {
    DrawFrame();
    // One title row puts the rule on row 3, two put it on row 4, with the first item on row 5 in
    // both cases.
    platform::GotoXY(2, 2 + static_cast<int>(title_rows.size()));
    RepeatChar(WindowWidth() - 2, 0xC4);
  } else {
    platform::ClearWindow();
    DrawBox(0, 1, static_cast<int>(menu.title.size()) + 4, 1);
  }
  if (WindowWidth() >= 37) WriteCentred(WindowHeight(), kKeyLine);
  UsePalette(kText);
  for (std::size_t i = 0; i < title_rows.size(); ++i)
    WriteCentred(2 + static_cast<int>(i), title_rows[i]);
  for (int i = 1; i <= menu.count; ++i)
    WriteAt(layout.item_column, layout.Row(i), menu.items[i - 1]);
  Mark(menu, layout, choice);
  bool done = false;
  while (!done) {
    std::uint8_t before = choice;
    MenuKey(platform::ReadKey(), choice, done, menu.count, menu.escapeChoosesLast);
    if (choice != before) {
      ShowPlain(menu, layout, before, kText);
      Mark(menu, layout, choice);
    }
  }
  // Once an item is chosen the line of keys gives way to the border, or to blanks without a frame,
  // and the chosen item stays in the title colour without its marker.
  UsePalette(kFrame);
  if (menu.framed) {
    platform::GotoXY(2, WindowHeight());
    RepeatChar(WindowWidth() - 2, 0xCD);
  } else {
    platform::GotoXY(1, WindowHeight());
    platform::ClearToEndOfLine();
  }
  ShowPlain(menu, layout, choice, kTitle);
  UsePalette(kText);
}

void MenuScreenBackground() {
  platform::SetWindow(1, 1, 80, 25);
  LoadPalette();
  UsePalette(kText);
  platform::ClearWindow();
  DrawBanner(2);
}

void OpenLeftPanel(std::string_view heading) {
  platform::SetWindow(2, 8, 37, 25);
  OpenTitledScreen(true, heading);
}

void OpenRightPanel() { platform::SetWindow(38, 8, 79, 25); }

}  // namespace toolkit
