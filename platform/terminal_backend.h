// The backend of an interactive run: draws the screen model on the
// terminal with ncursesw and reads the keyboard from it; shows the
// graphics screen as a sixel image or in braille characters.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/terminal_check.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_keys.h"

struct screen;  // ncurses' SCREEN

namespace platform {

class TerminalBackend : public Backend {
 public:
  // Takes over the terminal: UTF-8 locale, raw keys without echo, colours,
  // and signal handlers that give the terminal back on every way out.
  // Throws TerminalUnusable, with the terminal untouched, when it is not
  // known or cannot place the cursor.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void BeginWait(const Screen& screen) override;
  Key NextKey(const Screen& screen) override;
  void Changed(const Screen& screen) override;
  void Delay(const Screen& screen, int milliseconds) override;
  bool KeyWaiting() override;
  // Sixel graphics where the terminal says it draws them, braille characters over the
  // whole terminal elsewhere.
  Key ShowGraphics(const GraphicsScreen& picture, const Screen& screen) override;

  // Gives the terminal back to the shell; the destructor does it too.
  void Shutdown();

 private:
  using Clock = std::chrono::steady_clock;

  void Render(const Screen& screen);
  void RenderIfDue();
  void DrawCells(const Screen& screen);
  void DrawTooSmall();
  void DrawGraphics();
  void DrawBraille();
  void DrawSixel();
  bool TooSmall() const;
  // The key to deliver for one read, if any; handles resize, and throws
  // Interrupted on Ctrl-C.
  std::optional<Key> Take(int status, std::uint32_t value);

  ::screen* terminal_ = nullptr;
  Palette palette_ = Palette::kMonochrome;
  const Screen* shown_ = nullptr;  // the model last drawn, redrawn after a resize
  bool redraw_ = true;             // the whole terminal needs drawing again
  std::uint64_t drawn_version_ = 0;
  int drawn_col_ = 0, drawn_row_ = 0;
  Clock::time_point last_render_{};
  std::deque<Key> pending_;                   // keys KeyWaiting has read
  const GraphicsScreen* graphics_ = nullptr;  // shown instead of the text screen meanwhile
  std::optional<bool> sixel_;                 // the terminal's answer, asked once
};

// The French notice shown instead of the screen while the terminal is
// smaller than 80 x 25.
std::wstring TooSmallMessage(int cols, int rows);

// Text broken at spaces into lines of at most `width` characters; a word
// longer than a line is cut.
std::vector<std::wstring> WrapText(std::wstring_view text, int width);

}  // namespace platform
