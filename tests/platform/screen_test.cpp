/*
 * Checks how the text screen wraps, scrolls, erases and moves its cursor inside a window, all in
 * memory. Each test makes its own Screen, writes to it and reads the cells back. Two systems of
 * coordinates meet here, both counted from 1: SetWindow, At and Text use the whole screen, while
 * GotoXY, WhereX and WhereY start at the window's corner. An attribute byte holds the text colour
 * in its low four bits and the background above them.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

using platform::Screen;

namespace {

// Both columns are included: 11 to 15 becomes substr(10, 5).
std::string Text(const Screen& s, int row, int from, int to) {
  return s.RowText(row).substr(from - 1, to - from + 1);
}

TEST(Screen, WritingInTheLastColumnWrapsToTheNextRow) {
  Screen s;
  s.SetWindow(11, 5, 15, 7);  // 5 x 3
  s.Write("abcdefg");
  EXPECT_EQ(Text(s, 5, 11, 15), "abcde");
  EXPECT_EQ(Text(s, 6, 11, 12), "fg");
  EXPECT_EQ(s.WhereX(), 3);
  EXPECT_EQ(s.WhereY(), 2);
  EXPECT_EQ(s.At(16, 5).ch, ' ') << "nothing is written outside the window";
}

TEST(Screen, WritingTheBottomRightCellScrollsTheWindowOnly) {
  Screen s;
  s.SetAttr(0x1B);
  s.Write(std::string(80, '#'));  // row 1 outside the window
  s.SetWindow(1, 2, 4, 3);
  // Eight characters fill the 4 x 2 window, and the last one scrolls at once, without waiting for
  // a ninth.
  s.Write("abcdefgh");
  EXPECT_EQ(Text(s, 2, 1, 4), "efgh");
  EXPECT_EQ(Text(s, 3, 1, 4), "    ");
  EXPECT_EQ(s.At(1, 3).attr, 0x1B) << "the new row takes the current attribute";
  EXPECT_EQ(Text(s, 1, 1, 4), "####");
  EXPECT_EQ(s.WhereY(), 2);
  EXPECT_EQ(s.WhereX(), 1);
}

TEST(Screen, EraseBackCrossesTheWrapAndStopsAtTheWindowStart) {
  Screen s;
  s.SetWindow(11, 5, 15, 7);  // 5 x 3
  s.SetAttr(0x1F);
  s.Write("abcdefg");
  for (int i = 0; i < 3; ++i) s.EraseBack();
  EXPECT_EQ(Text(s, 5, 11, 15), "abcd ");
  EXPECT_EQ(Text(s, 6, 11, 12), "  ");
  EXPECT_EQ(s.At(15, 5).attr, 0x1F);
  EXPECT_EQ(s.WhereX(), 5);
  EXPECT_EQ(s.WhereY(), 1);
  s.Write("EFG");
  EXPECT_EQ(Text(s, 5, 11, 15), "abcdE");
  EXPECT_EQ(Text(s, 6, 11, 12), "FG");
  // Only seven characters are left to erase; the two extra calls must change nothing.
  for (int i = 0; i < 9; ++i) s.EraseBack();
  EXPECT_EQ(Text(s, 5, 11, 15), "     ");
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 1);
}

TEST(Screen, EraseBackAfterAScrollTakesTheBottomRightCellWithoutScrolling) {
  Screen s;
  s.SetWindow(1, 2, 4, 3);
  s.Write("abcdefgh");  // scrolled: "efgh" on the first row, cursor below it
  s.EraseBack();
  EXPECT_EQ(Text(s, 2, 1, 4), "efg ");
  EXPECT_EQ(s.WhereX(), 4);
  EXPECT_EQ(s.WhereY(), 1);
}

TEST(Screen, LineEndAtTheBottomRowScrolls) {
  Screen s;
  s.SetWindow(1, 1, 10, 2);
  s.WriteLine("one");
  s.WriteLine("two");
  EXPECT_EQ(Text(s, 1, 1, 3), "two");
  EXPECT_EQ(s.WhereY(), 2);
}

TEST(Screen, CursorMoveOutsideTheWindowIsIgnored) {
  Screen s;
  s.SetWindow(38, 8, 79, 25);
  s.GotoXY(3, 4);
  // The window is 42 columns by 18 rows, so 43 and 19 are the first values past its edges, as 0 is
  // before them.
  for (auto [x, y] : {std::pair{0, 1}, {43, 1}, {1, 19}, {1, 0}}) {
    s.GotoXY(x, y);
    EXPECT_EQ(s.WhereX(), 3);
    EXPECT_EQ(s.WhereY(), 4);
  }
  s.Write("x");
  EXPECT_EQ(s.At(40, 11).ch, 'x');
}

TEST(Screen, ClearWindowFillsWithTheCurrentAttributeAndHomesTheCursor) {
  Screen s;
  s.SetWindow(2, 8, 37, 25);
  s.GotoXY(5, 5);
  s.SetAttr(0x1A);
  s.ClearWindow();
  EXPECT_EQ(s.At(2, 8).attr, 0x1A);
  EXPECT_EQ(s.At(37, 25).attr, 0x1A);
  EXPECT_EQ(s.At(1, 8).attr, 0x07);
  EXPECT_EQ(s.At(38, 25).attr, 0x07);
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 1);
}

TEST(Screen, InsertLineMovesRowsDownAndDropsTheLast) {
  Screen s;
  s.SetWindow(1, 1, 3, 3);
  // One cell short of the full 3 x 3, since a ninth character would scroll the window.
  s.Write("aaabbbcc");
  s.GotoXY(2, 2);
  s.InsertLine();
  EXPECT_EQ(Text(s, 1, 1, 3), "aaa");
  EXPECT_EQ(Text(s, 2, 1, 3), "   ");
  EXPECT_EQ(Text(s, 3, 1, 3), "bbb");
}

TEST(Screen, ClearToEndOfLineStopsAtTheWindowEdge) {
  Screen s;
  s.Write(std::string(80, 'x'));
  s.SetWindow(1, 1, 10, 5);
  s.GotoXY(4, 1);
  s.ClearToEndOfLine();
  EXPECT_EQ(Text(s, 1, 1, 11), "xxx       x");
}

TEST(Screen, TextColourKeepsTheBackground) {
  Screen s;
  s.SetAttr(0x1B);
  s.TextColor(15);
  EXPECT_EQ(s.Attr(), 0x1F);
  s.TextColor(12);
  EXPECT_EQ(s.Attr(), 0x1C);
  // 0x9B is the blink bit 0x80, background 1 and colour 11.
  s.SetAttr(0x9B);
  s.TextColor(15);
  EXPECT_EQ(s.Attr(), 0x1F) << "a plain colour clears blink";
}

}  // namespace
