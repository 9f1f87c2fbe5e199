// Test fixture for the entry dialogues: the scripted console in a fresh temporary working
// directory per test, white on blue as the dialogue windows are, and helpers to read back
// files and screens.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/screen_log.h"
#include "support/scripted_console.h"

namespace gear::testing {

// Makes a new empty directory the current one, and removes it afterwards.
class WorkDir {
 public:
  WorkDir() {
    static int count = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("entry_" + std::to_string(getpid()) + "_" + std::to_string(++count));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  ~WorkDir() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path old_ = std::filesystem::current_path();
  std::filesystem::path dir_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Fixture(const std::string& name) {
  return ReadBytes(std::filesystem::path(FIXTURE_DIR) / name);
}

// One answer a prompt, each ended by Enter.
inline std::string KeysOf(const std::vector<std::string>& answers) {
  std::string keys;
  for (const std::string& answer : answers) keys += answer + "\r";
  return keys;
}

class EntryDialogue : public ScriptedConsole {
 protected:
  void SetUp() override {
    ScriptedConsole::SetUp();
    platform::SetAttr(0x1F);
  }

  // Screen rows from..to with trailing blanks removed, as the log shows them.
  static std::vector<std::string> Rows(int from, int to) {
    std::vector<std::string> rows;
    for (int row = from; row <= to; ++row) rows.push_back(Trimmed(row));
    return rows;
  }
  static std::string Trimmed(int row) {
    std::string text = Row(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // First screen row that begins with text, or 0.
  static int RowStarting(const std::string& text) {
    for (int row = 1; row <= platform::Screen::kRows; ++row) {
      if (Row(row).starts_with(text)) return row;
    }
    return 0;
  }
  // Foreground colour of a cell.
  static int Colour(int col, int row) { return AttrAt(col, row) & 0x0F; }
  // True when some logged screen held these consecutive rows.
  bool Logged(const std::string& rows) const { return Log().find(rows) != std::string::npos; }
  // Number of logged rows holding text.
  int LoggedRowsWith(const std::string& text) const {
    std::istringstream log(Log());
    int count = 0;
    for (std::string line; std::getline(log, line);) count += line.find(text) != std::string::npos;
    return count;
  }
  // The most rows holding text on one logged screen.
  int MostRowsWith(const std::string& text) const {
    int most = 0;
    for (const LoggedScreen& screen : LoggedScreens(Log())) {
      int rows = 0;
      for (const std::string& row : screen) rows += row.find(text) != std::string::npos;
      most = std::max(most, rows);
    }
    return most;
  }

  WorkDir dir_;
};

}  // namespace gear::testing
