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
