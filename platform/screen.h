// The 80 x 25 text screen: cells of code page 437 characters and
// attribute bytes, the active window, the cursor, wrap and scroll.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
};

class Screen {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;

  Screen() { Reset(); }

  // Whole screen as window, light grey on black, blank, cursor home.
  void Reset();

  // Window given in 1-based screen coordinates, corners inclusive.
  // An invalid rectangle is ignored. The cursor goes to (1, 1).
  void SetWindow(int left, int top, int right, int bottom);
  int WindowWidth() const { return right_ - left_ + 1; }
  int WindowHeight() const { return bottom_ - top_ + 1; }
  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }

  // Cursor in window coordinates; a move outside the window is ignored.
  void GotoXY(int x, int y);
  int WhereX() const { return cx_ - left_ + 1; }
  int WhereY() const { return cy_ - top_ + 1; }

  void SetAttr(std::uint8_t attr) { attr_ = attr; }
  std::uint8_t Attr() const { return attr_; }
  // Sets the foreground (and the blink bit for colours above 15),
  // keeping the background.
  void TextColor(std::uint8_t colour) { attr_ = (attr_ & 0x70) | (colour & 0x8F); }

  // Writes one code page 437 byte; CR, LF, BS and BEL act as controls.
  void Put(std::uint8_t c);
  void Write(std::string_view cp437);
  void WriteLine(std::string_view cp437 = {});
  // Takes back the last character written: the cursor moves back one
  // cell, from the first column to the last column of the row above, and
  // that cell is blanked in the current attribute. Nothing happens at the
  // window's top left cell.
  void EraseBack();

  void ClearWindow();
  void ClearToEndOfLine();
  // Inserts a blank row at the cursor's row; rows below move down and
  // the window's last row is lost.
  void InsertLine();

  // Cell at 1-based screen coordinates.
  const Cell& At(int col, int row) const { return cells_[row - 1][col - 1]; }
  // Characters of one screen row, as code page 437.
  std::string RowText(int row) const;
  // Changes whenever a cell changes.
  std::uint64_t Version() const { return version_; }
  // Cursor in screen coordinates, for the backends.
  int CursorCol() const { return cx_; }
  int CursorRow() const { return cy_; }

 private:
  void NewLine();
  void ScrollUp();
  void Touch() { ++version_; }

  std::array<std::array<Cell, kCols>, kRows> cells_;
  int left_ = 1, top_ = 1, right_ = kCols, bottom_ = kRows;
  int cx_ = 1, cy_ = 1;
  std::uint8_t attr_ = 0x07;
  std::uint64_t version_ = 0;
};

}  // namespace platform
