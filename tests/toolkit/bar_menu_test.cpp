/*
 * Checks the bar menu at two levels: single keys handed to MenuKey with a choice and a done flag,
 * and whole menus run by BarMenu on the scripted console. A screen test queues its keys and sets
 * the window before it calls BarMenu, which reads keys until one ends the menu. The final screen
 * is read cell by cell; what stood there during the wait comes from the log, or from the screen
 * left when the keys run out.
 */
#include "toolkit/bar_menu.h"

#include "support/scripted_console.h"

namespace {

using platform::CharKey;
using platform::ExtendedKey;
namespace scan = platform::scan;

// One key pressed on item from: the item it must lead to and whether it must end the menu.
struct KeyCase {
  platform::Key key;
  std::uint8_t from;
  std::uint8_t to;
  bool done;
};

TEST(MenuKey, EveryKeyOfTheTableWithWrapAround) {
  const KeyCase cases[] = {
      {ExtendedKey(scan::kDown), 2, 3, false},
      {ExtendedKey(scan::kDown), 4, 1, false},
      {ExtendedKey(scan::kRight), 4, 1, false},
      {ExtendedKey(scan::kUp), 1, 4, false},
      {ExtendedKey(scan::kLeft), 1, 4, false},
      {ExtendedKey(scan::kUp), 3, 2, false},
      {ExtendedKey(scan::kHome), 3, 1, false},
      {ExtendedKey(scan::kEnd), 2, 4, false},
      {ExtendedKey(scan::kF10), 2, 4, true},
      {CharKey(13), 2, 2, true},
      {CharKey(' '), 4, 1, false},
      {CharKey('+'), 4, 1, false},
      {CharKey(8), 1, 4, false},
      {CharKey('-'), 1, 4, false},
      {CharKey('0'), 1, 4, true},
      {CharKey('x'), 2, 2, false},
      {CharKey(27), 2, 2, false},
      {ExtendedKey(0x3B), 2, 2, false},
      {CharKey(0x48), 2, 2, false},  // the letter H is not the Up key
  };
  for (const KeyCase& c : cases) {
    std::uint8_t choice = c.from;
    // Starts true so that the rows expecting false show that MenuKey clears the flag itself.
    bool done = true;
    toolkit::MenuKey(c.key, choice, done, 4);
    EXPECT_EQ(choice, c.to) << int(c.key.extended) << "/" << int(c.key.code);
    EXPECT_EQ(done, c.done) << int(c.key.extended) << "/" << int(c.key.code);
  }
}

// Escape goes back only in a menu that asks for it; the other keys keep their meaning there.
TEST(MenuKey, EscapeChoosesTheLastItemOnlyWhenAsked) {
  const KeyCase cases[] = {
      {CharKey(27), 2, 5, true},
      {CharKey(27), 5, 5, true},
      {ExtendedKey(scan::kF10), 1, 5, true},
      {CharKey('0'), 3, 5, true},
      {CharKey(13), 2, 2, true},
      {ExtendedKey(scan::kDown), 5, 1, false},
  };
  for (const KeyCase& c : cases) {
    std::uint8_t choice = c.from;
    // Starts as the opposite of the expected value, so a call that left the flag alone would fail
    // on every row.
    bool done = !c.done;
    toolkit::MenuKey(c.key, choice, done, 5, true);
    EXPECT_EQ(choice, c.to) << int(c.key.extended) << "/" << int(c.key.code);
    EXPECT_EQ(done, c.done) << int(c.key.extended) << "/" << int(c.key.code);
  }
  std::uint8_t choice = 2;
  bool done = true;
  toolkit::MenuKey(CharKey(27), choice, done, 5, false);
  EXPECT_EQ(choice, 2);
  EXPECT_FALSE(done);
}

class BarMenuScreen : public ScriptedConsole {
 protected:
  toolkit::MenuRecord menu =
      toolkit::MakeMenu("MENU PRINCIPAL", {"Analyse", "Option non possible", "Aide", "Quitter"});
};

TEST_F(BarMenuScreen, LayoutInTheRightPanelAndTheChosenItem) {
  Keys("\x1b[B\r");
  toolkit::OpenRightPanel();
  // 0 is no item, so the menu opens on item 1; the queued Down (ESC [ B) moves to 2 and Enter
  // takes it.
  std::uint8_t choice = 0;
  toolkit::BarMenu(menu, choice);
  EXPECT_EQ(choice, 2);
  // Items in screen column 47 on rows 12, 14, 16, 18.
  EXPECT_EQ(Cells(12, 47, 53), "Analyse");
  EXPECT_EQ(Cells(14, 47, 65), "Option non possible");
  EXPECT_EQ(Cells(16, 47, 50), "Aide");
  EXPECT_EQ(Cells(18, 47, 53), "Quitter");
  // Centred between the borders in columns 38 and 79: 40 columns less 14 for the title leave 13 on
  // each side, so it starts in column 39 + 13 = 52.
  EXPECT_EQ(Cells(9, 52, 65), "MENU PRINCIPAL");
  EXPECT_EQ(Cells(10, 39, 40), "──");
  // The marker is gone, the chosen item is white on green.
  EXPECT_EQ(Cells(14, 44, 46), "   ");
  EXPECT_EQ(AttrAt(47, 14), 0x2F);
  EXPECT_EQ(AttrAt(47, 12), 0x1B);
  EXPECT_EQ(
      Cells(25, 38, 79), "╚" +
                             [] {
                               // The border sign takes several bytes in UTF-8, so the 40 are
                               // appended one by one; std::string(40, c) can repeat only a single
                               // char.
                               std::string s;
                               for (int i = 0; i < 40; ++i) s += "═";
                               return s;
                             }() +
                             "╝")
      << "the bottom border is whole again";
  EXPECT_EQ(platform::Attr(), 0x1B);
  // While waiting, the log showed the marker on item 1 and the key line.
  std::string log = Log();
  EXPECT_NE(log.find("─► Analyse"), std::string::npos);
  EXPECT_NE(log.find("═ Flèches, barre, + , -  et  RETURN ═"), std::string::npos);
}

TEST_F(BarMenuScreen, MarkerBlinksAndTheCurrentItemIsHighlighted) {
  // With no key queued the first read throws InputEnded, which leaves the screen as it stood while
  // the menu waited.
  Keys("");
  toolkit::OpenRightPanel();
  std::uint8_t choice = 3;
  EXPECT_THROW(toolkit::BarMenu(menu, choice), platform::InputEnded);
  EXPECT_EQ(Cells(16, 44, 46), "─► ");
  // Bit 7 of a text-mode attribute is the blink bit: 0x9E is 0x1E blinking.
  EXPECT_EQ(AttrAt(44, 16), 0x9E);
  EXPECT_EQ(AttrAt(47, 16), 0x5F);
  EXPECT_EQ(Cells(25, 41, 75), " Flèches, barre, + , -  et  RETURN ");
}

TEST_F(BarMenuScreen, OutOfRangeChoiceStartsOnItemOne) {
  for (std::uint8_t start : {std::uint8_t{0}, std::uint8_t{9}}) {
    Keys("\r");
    toolkit::OpenRightPanel();
    std::uint8_t choice = start;
    toolkit::BarMenu(menu, choice);
    EXPECT_EQ(choice, 1);
  }
}

TEST_F(BarMenuScreen, HomeEndAndQuickQuit) {
  struct Case {
    const char* keys;
    std::uint8_t chosen;
  };
  // F10 (ESC [ 21 ~) and 0 end the menu without Enter; the other rows need it. Space and + each
  // step down, so 1 goes to 3, while - wraps from 1 to 4.
  for (Case c : {Case{"\x1b[B\x1b[H\r", 1}, Case{"\x1b[F\r", 4}, Case{"\x1b[21~", 4}, Case{"0", 4},
                 Case{"-\r", 4}, Case{" +\r", 3}}) {
    Keys(c.keys);
    toolkit::OpenRightPanel();
    std::uint8_t choice = 1;
    toolkit::BarMenu(menu, choice);
    EXPECT_EQ(choice, c.chosen) << c.keys;
  }
}

// A back menu takes Escape as its last item and draws it chosen; a plain menu waits on.
TEST_F(BarMenuScreen, EscapeGoesBackInABackMenuOnly) {
  const toolkit::MenuRecord back =
      toolkit::MakeBackMenu("MODE DE CONCEPTION", {"Un", "Deux", "Trois", "Retour"});
  Keys("\x1b");
  toolkit::OpenRightPanel();
  std::uint8_t choice = 2;
  toolkit::BarMenu(back, choice);
  EXPECT_EQ(choice, 4);
  EXPECT_EQ(Cells(18, 47, 52), "Retour");
  EXPECT_EQ(AttrAt(47, 18), 0x2F);

  // The plain menu ignores Escape, so Enter is needed to end the wait; without it the keys would
  // run out and BarMenu would throw.
  Keys("\x1b\r");
  toolkit::OpenRightPanel();
  choice = 2;
  toolkit::BarMenu(menu, choice);
  EXPECT_EQ(choice, 2);
}

TEST_F(BarMenuScreen, ShortWindowPutsItemsOnConsecutiveRows) {
  Keys("\r");
  platform::SetWindow(1, 1, 30, 12);  // below (4 - 1) * 2 + 7 rows, narrower than 37
  std::uint8_t choice = 1;
  toolkit::BarMenu(menu, choice);
  EXPECT_EQ(Cells(5, 7, 13), "Analyse");
  EXPECT_EQ(Cells(6, 7, 10), "Opti");
  EXPECT_EQ(Cells(8, 7, 13), "Quitter");
  EXPECT_EQ(Log().find("Flèches"), std::string::npos);
}

// The optimiser's analysis menu has a title wider than the panel: it takes two rows, and the
// frame, the rule and the items stay where they belong.
TEST_F(BarMenuScreen, TitleWiderThanThePanelTakesTwoRows) {
  Keys("\r");
  toolkit::OpenRightPanel();
  const toolkit::MenuRecord wide =
      toolkit::MakeMenu("MENU ANALYSE NON DISPONIBLE DANS CETTE VERSION",
                        {"UTILISER", "TELIMOR", "POUR UNE ANALYSE SEULE", "Quitter"});
  std::uint8_t choice = 1;
  toolkit::BarMenu(wide, choice);
  EXPECT_EQ(Cells(8, 38, 39), "╔═");
  // The title has 46 characters for 40 columns, so it breaks at the last blank that fits: 38
  // characters, then VERSION alone.
  EXPECT_EQ(Cells(9, 38, 79), "║ MENU ANALYSE NON DISPONIBLE DANS CETTE ║");
  EXPECT_EQ(Cells(10, 38, 79), "║                VERSION                 ║");
  // The second title row takes row 10, where the rule stands under a one-row title; the rule moves
  // to row 11 and the first item stays on 12.
  EXPECT_EQ(Cells(11, 38, 40), "║──");
  EXPECT_EQ(Cells(12, 47, 54), "UTILISER");
  EXPECT_EQ(Cells(18, 47, 53), "Quitter");
  EXPECT_EQ(Cells(25, 38, 39), "╚═");
}

}  // namespace
