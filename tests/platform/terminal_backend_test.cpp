// The notice shown while the terminal is too small, and the terminals
// that cannot show the screen at all.
#include "platform/terminal_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

// Checks the wrapping of the size notice and the reasons for refusing a terminal. The wrapping
// test joins the wrapped lines and compares them with the message after stripping spaces from
// both, because a line break swallows the space it falls on. The refusal test goes through
// Refusal, which sets TERM for the length of one CheckTerminal call and turns its exception into a
// string.
std::wstring WithoutSpaces(std::wstring text) {
  std::erase(text, L' ');
  return text;
}

TEST(TerminalBackendTest, TooSmallMessageWrapsToTheTerminalWidth) {
  // The first line has 57 characters; " sur" would make it 61, one over the width of 60, so the
  // break comes before that word.
  const std::wstring message = TooSmallMessage(60, 20);
  EXPECT_EQ(WrapText(message, 60), (std::vector<std::wstring>{
                                       L"Agrandissez la fenêtre du terminal à au moins 80 colonnes",
                                       L"sur 25 lignes (actuellement 60 × 20).",
                                   }));
  for (int width : {79, 30, 11, 5, 1}) {
    SCOPED_TRACE(width);
    std::vector<std::wstring> lines = WrapText(message, width);
    std::wstring joined;
    for (const std::wstring& line : lines) {
      EXPECT_FALSE(line.empty());
      EXPECT_LE(line.size(), static_cast<std::size_t>(width));
      EXPECT_NE(line.front(), L' ');
      EXPECT_NE(line.back(), L' ');
      joined += line;
    }
    EXPECT_EQ(WithoutSpaces(joined), WithoutSpaces(message));
  }
  // Words that fit are never cut; "Agrandissez" (11) is cut only below 11.
  EXPECT_EQ(WrapText(message, 11).front(), L"Agrandissez");
  EXPECT_EQ(WrapText(message, 5).front(), L"Agran");
}

// TERM set for one test, given back afterwards.
class TermVariable {
 public:
  explicit TermVariable(const char* value) {
    // Copied into a string before setenv runs, since changing the environment can invalidate the
    // pointer from getenv.
    if (const char* old = std::getenv("TERM")) old_ = old;
    if (value)
      setenv("TERM", value, 1);
    else
      unsetenv("TERM");
  }
  ~TermVariable() {
    if (old_)
      setenv("TERM", old_->c_str(), 1);
    else
      unsetenv("TERM");
  }

 private:
  // Empty when TERM was unset, so that the destructor unsets it again instead of leaving an empty
  // value.
  std::optional<std::string> old_;
};

std::string Refusal(const char* term) {
  TermVariable variable(term);
  try {
    CheckTerminal();
  } catch (const TerminalUnusable& error) {
    return error.what();
  }
  // An empty result means that the terminal was accepted.
  return "";
}

TEST(TerminalCheckTest, RefusesTerminalsThatCannotShowTheScreen) {
  EXPECT_EQ(Refusal("bogus-term"), "type « bogus-term » inconnu");
  EXPECT_EQ(Refusal("dumb"), "« dumb » ne sait pas placer le curseur");
  EXPECT_EQ(Refusal(""), "variable TERM non définie");
  EXPECT_EQ(Refusal(nullptr), "variable TERM non définie");
  EXPECT_EQ(Refusal("xterm-256color"), "");
  EXPECT_EQ(Refusal("linux"), "");
}

}  // namespace
}  // namespace platform
