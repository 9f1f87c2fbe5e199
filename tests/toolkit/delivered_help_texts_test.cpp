// The texts delivered beside both programs that the pager shows: no character of the
// box-drawing translation where plain text is meant, and no empty page at the end.
#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "toolkit/help_menu.h"

namespace {

const char* const kPrograms[] = {"telimor", "kovaren"};
const char* const kPagedTexts[] = {"help.gen", "help1.gen", "help2.gen", "materiau.ini",
                                   "machine.don"};

std::vector<std::filesystem::path> DeliveredTexts() {
  std::vector<std::filesystem::path> paths;
  for (const char* program : kPrograms)
    for (const char* name : kPagedTexts)
      paths.push_back(std::filesystem::path(DATA_DIR) / program / name);
  return paths;
}

bool Translated(unsigned char c) { return toolkit::TranslateHelpChar(c) != c; }

// A border of a box or a table: nothing but translated characters and blanks.
bool IsBorder(const std::string& line) {
  for (unsigned char c : line)
    if (c != ' ' && !Translated(c)) return false;
  return true;
}

// In a line of text, a translated character is meant only as the vertical line between the
// cells of a table, or as the stress sign sigma before its subscript (#Hlim shows σHlim).
bool MeantInText(const std::string& line, std::size_t i) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (c == 0xF5) return true;
  return c == '#' && i + 1 < line.size() && line[i + 1] >= 'A' && line[i + 1] <= 'Z';
}

TEST(DeliveredHelpTexts, NoTranslatedCharacterStandsInPlainText) {
  for (const std::filesystem::path& path : DeliveredTexts()) {
    const std::string text = toolkit::HelpTextAsCp437(FileBytes(path));
    ASSERT_FALSE(text.empty()) << path;
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      start = end + 2;
      if (IsBorder(line)) continue;
      for (std::size_t i = 0; i < line.size(); ++i)
        if (Translated(static_cast<unsigned char>(line[i])) && !MeantInText(line, i))
          ADD_FAILURE() << path.string() << ":" << number << " '" << line[i]
                        << "' in: " << platform::Utf8FromCp437(line);
    }
  }
}

class DeliveredPages : public ScriptedConsole {};

// The last page shows the end of the text, not a cleared screen before the question.
TEST_F(DeliveredPages, LastPageHoldsText) {
  for (const std::filesystem::path& path : DeliveredTexts()) {
    SCOPED_TRACE(path.string());
    TempDir dir;
    std::filesystem::copy_file(path, path.filename());
    Keys(std::string(20, '\r'));
    platform::SetWindow(1, 1, 80, 25);
    toolkit::ShowTextFile(path.filename().string());
    bool shown = false;
    for (int row = 1; row <= 25; ++row)
      shown |= Row(row).find_first_not_of(' ') != std::string::npos;
    EXPECT_TRUE(shown);
  }
}

}  // namespace
