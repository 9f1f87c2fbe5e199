// Test helper: the screens a scripted run waited on, read back from its log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One screen of the log: 25 rows of UTF-8, trailing blanks removed.
using LoggedScreen = std::vector<std::string>;

inline std::vector<LoggedScreen> LoggedScreens(std::string_view log) {
  std::vector<LoggedScreen> screens;
  LoggedScreen rows;
  std::size_t start = 0;
  for (std::size_t end; (end = log.find('\n', start)) != std::string_view::npos; start = end + 1) {
    std::string_view line = log.substr(start, end - start);
    if (line == "\f") {
      screens.push_back(std::move(rows));
      rows.clear();
    } else {
      rows.emplace_back(line);
    }
  }
  return screens;
}

// The first logged screen holding text anywhere, or an empty screen.
inline LoggedScreen ScreenShowing(std::string_view log, std::string_view text) {
  for (LoggedScreen& screen : LoggedScreens(log))
    for (const std::string& row : screen)
      if (row.find(text) != std::string::npos) return screen;
  return {};
}
