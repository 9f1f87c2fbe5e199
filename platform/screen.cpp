// Window, cursor, wrap and scroll rules of the text screen.
#include "platform/screen.h"

namespace platform {

// Keeps the window and cursor in 1-based screen coordinates, so 1 is taken off to index cells_.
// Written text goes through Put byte by byte, which wraps at the window's right edge and lets
// NewLine scroll the window alone. Changes to cells call Touch; cursor moves alone do not.
void Screen::Reset() {
  for (auto& row : cells_) row.fill(Cell{});
  left_ = top_ = 1;
  right_ = kCols;
  bottom_ = kRows;
  cx_ = cy_ = 1;
  attr_ = 0x07;
  Touch();
}

void Screen::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kCols || bottom > kRows || left > right || top > bottom)
    return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  cx_ = left_;
  cy_ = top_;
}

void Screen::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > WindowWidth() || y > WindowHeight()) return;
  // In a window whose left column is 10, x = 3 gives screen column 12.
  cx_ = left_ + x - 1;
  cy_ = top_ + y - 1;
}

void Screen::ScrollUp() {
  // Going downwards, each row is read before it is overwritten. As an index, r is the row below
  // the one being filled.
  for (int r = top_; r < bottom_; ++r)
    for (int c = left_; c <= right_; ++c) cells_[r - 1][c - 1] = cells_[r][c - 1];
  for (int c = left_; c <= right_; ++c) cells_[bottom_ - 1][c - 1] = Cell{' ', attr_};
  Touch();
}

void Screen::NewLine() {
  if (cy_ == bottom_)
    ScrollUp();
  else
    ++cy_;
}

void Screen::Put(std::uint8_t c) {
  switch (c) {
    case '\r':
      cx_ = left_;
      return;
    case '\n':
      NewLine();
      return;
    case '\b':
      if (cx_ > left_) --cx_;
      return;
    case '\a':
      return;
    default:
      break;
  }
  cells_[cy_ - 1][cx_ - 1] = Cell{c, attr_};
  Touch();
  // The wrap happens at once, so filling the window's bottom right cell scrolls it.
  if (cx_ < right_) {
    ++cx_;
    return;
  }
  cx_ = left_;
  NewLine();
}

void Screen::Write(std::string_view cp437) {
  for (char c : cp437) Put(static_cast<std::uint8_t>(c));
}

void Screen::WriteLine(std::string_view cp437) {
  Write(cp437);
  // A line feed alone keeps the column, so the carriage return is needed. Text that exactly fills
  // the row has already wrapped, and a blank row then follows it.
  Put('\r');
  Put('\n');
}

void Screen::EraseBack() {
  if (cx_ > left_) {
    --cx_;
  } else if (cy_ > top_) {
    cx_ = right_;
    --cy_;
  } else {
    return;
  }
  cells_[cy_ - 1][cx_ - 1] = Cell{' ', attr_};
  Touch();
}

void Screen::ClearWindow() {
  for (int r = top_; r <= bottom_; ++r)
    for (int c = left_; c <= right_; ++c) cells_[r - 1][c - 1] = Cell{' ', attr_};
  cx_ = left_;
  cy_ = top_;
  Touch();
}

void Screen::ClearToEndOfLine() {
  for (int c = cx_; c <= right_; ++c) cells_[cy_ - 1][c - 1] = Cell{' ', attr_};
  Touch();
}

void Screen::InsertLine() {
  // Going upwards keeps each row intact until it is copied: with the cursor on row 23 of a
  // full-screen window, 25 takes 24, then 24 takes 23. On the bottom row nothing moves and that
  // row is just blanked.
  for (int r = bottom_; r > cy_; --r)
    for (int c = left_; c <= right_; ++c) cells_[r - 1][c - 1] = cells_[r - 2][c - 1];
  for (int c = left_; c <= right_; ++c) cells_[cy_ - 1][c - 1] = Cell{' ', attr_};
  Touch();
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row - 1]) text += static_cast<char>(cell.ch);
  return text;
}

}  // namespace platform
