// Drawing of frames, boxes, titles and the banner in the active window.
#include "toolkit/frames.h"

#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/palette.h"
#include "toolkit/program_identity.h"

namespace toolkit {

using platform::GotoXY;
using platform::Scr;
using platform::Write;

namespace box {
constexpr std::uint8_t kDoubleTopLeft = 0xC9, kDoubleTopRight = 0xBB;
constexpr std::uint8_t kDoubleBottomLeft = 0xC8, kDoubleBottomRight = 0xBC;
constexpr std::uint8_t kDoubleHorizontal = 0xCD, kDoubleVertical = 0xBA;
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0;
constexpr std::uint8_t kBottomRight = 0xD9, kHorizontal = 0xC4, kVertical = 0xB3;
}  // namespace box

int WindowWidth() { return Scr().WindowWidth(); }
int WindowHeight() { return Scr().WindowHeight(); }

void RepeatChar(int count, std::uint8_t c) {
  for (int i = 0; i < count; ++i) Scr().Put(c);
  platform::Con().Changed();
}

void VerticalRun(int count, std::uint8_t c) {
  // The start is read once, before Put moves the cursor, and each cell is placed from it.
  int x = Scr().WhereX(), y = Scr().WhereY();
  for (int i = 0; i < count; ++i) {
    GotoXY(x, y + i);
    Scr().Put(c);
  }
}

int CentreColumn(int length) {
  auto width = static_cast<std::uint16_t>(WindowWidth());
  auto n = static_cast<std::uint16_t>(length);
  // The length must not exceed the window width, as the subtraction is unsigned on 16 bits: 80 and
  // 10 give column 36, but 70 and 75 give 65531, then 32766, then 254.
  return ((static_cast<std::uint16_t>(width - n) >> 1) + 1) % 256;
}

void WriteCentred(int row, std::string_view text) {
  text = text.substr(0, 75);
  GotoXY(CentreColumn(static_cast<int>(text.size())), row);
  Write(text);
}

void WriteAt(int x, int y, std::string_view text) {
  GotoXY(x, y);
  Write(text);
}

void DrawFrame() {
  int width = WindowWidth(), height = WindowHeight();
  platform::ClearWindow();
  Scr().Put(box::kDoubleTopLeft);
  RepeatChar(width - 2, box::kDoubleHorizontal);
  Scr().Put(box::kDoubleTopRight);
  // The bottom edge is first drawn one row too high; the line inserted at row 2 then pushes it to
  // the last row, so nothing is Put into the window's last cell, where the cursor's advance could
  // scroll the window. With 6 rows, it goes from row 5 to row 6 and the sides fill rows 2 to 5.
  GotoXY(1, height - 1);
  Scr().Put(box::kDoubleBottomLeft);
  RepeatChar(width - 2, box::kDoubleHorizontal);
  Scr().Put(box::kDoubleBottomRight);
  GotoXY(1, 2);
  platform::InsertLine();
  GotoXY(1, 2);
  VerticalRun(height - 2, box::kDoubleVertical);
  GotoXY(width, 2);
  VerticalRun(height - 2, box::kDoubleVertical);
  GotoXY(2, 2);
}

void DrawBox(int x, int y, int width, int height) {
  // Width and height count the inside only, hence the 2 added for the sides: in an 80-column
  // window a width of 36 is centred on columns 22 to 59.
  if (x == 0) x = CentreColumn(width + 2);
  GotoXY(x, y);
  Scr().Put(box::kTopLeft);
  RepeatChar(width, box::kHorizontal);
  Scr().Put(box::kTopRight);
  GotoXY(x, y + height + 1);
  Scr().Put(box::kBottomLeft);
  RepeatChar(width, box::kHorizontal);
  Scr().Put(box::kBottomRight);
  GotoXY(x, y + 1);
  VerticalRun(height, box::kVertical);
  GotoXY(x + width + 1, y + 1);
  VerticalRun(height, box::kVertical);
  GotoXY(x + 1, y + 1);
}

void OpenTitledScreen(bool framed, std::string_view title) {
  UsePalette(kFrame);
  // The frame comes before the title because DrawFrame clears the window; the title then
  // overwrites part of the top edge.
  if (framed)
    DrawFrame();
  else
    platform::ClearWindow();
  UsePalette(kTitle);
  std::string padded = "  " + std::string(title) + "  ";
  WriteCentred(1, padded.substr(0, 75));
  UsePalette(kText);
}

void DrawBanner(int y) {
  DrawBox(40, y, 36, 3);
  WriteAt(43, y + 1, platform::Cp437FromUtf8(Texts().banner_line));
  WriteAt(55, y + 3, platform::Cp437FromUtf8(Texts().banner_title));
}

}  // namespace toolkit
