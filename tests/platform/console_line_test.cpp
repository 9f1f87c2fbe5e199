// Line input that Escape can give up, beside the plain line input that ignores it.
#include <optional>
#include <string>

#include "platform/console.h"
#include "support/scripted_console.h"

namespace {

class ConsoleLine : public ScriptedConsole {};

TEST_F(ConsoleLine, EscapeGivesUpTheLineOnlyWhereAsked) {
  Keys(
      "ab\x1b"
      "0cd\r");
  EXPECT_EQ(platform::ReadLineOrEscape(), std::nullopt);
  EXPECT_EQ(platform::ReadLineOrEscape(), std::optional<std::string>("0cd"));

  Keys(
      "ab\x1b"
      "0\r");
  EXPECT_EQ(platform::ReadLine(), "ab0");
}

}  // namespace

// Keys read while the program is busy: taken without waiting, and those kept come back first,
// in order, to the next key or line read.
TEST_F(ConsoleLine, TypedAheadKeysComeBeforeTheKeyboard) {
  Keys("ab\rc");
  platform::Console& console = platform::Con();
  const std::optional<platform::Key> a = console.WaitingKey();
  const std::optional<platform::Key> b = console.WaitingKey();
  ASSERT_TRUE(a && b);
  console.TypeAhead(*a);
  console.TypeAhead(*b);
  EXPECT_EQ(platform::ReadLine(), "ab");
  EXPECT_EQ(platform::ReadKey(), platform::CharKey('c'));
  EXPECT_EQ(console.WaitingKey(), std::nullopt);
}
