// Cutting long lines to the active window's width.
#include "toolkit/wrapped_text.h"

#include "platform/console.h"

namespace toolkit {

std::vector<std::string> WrapBefore(std::string_view text, char mark, std::size_t width) {
  // A line as wide as the window would wrap the cursor, and its line end leave a blank row.
  const std::size_t room = width > 1 ? width - 1 : 1;
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    std::size_t next = text.find(mark, 1);
    if (next == std::string_view::npos) next = text.size();
    std::string_view field = text.substr(0, next);
    text.remove_prefix(next);
    if (!line.empty() && line.size() + field.size() > room) {
      lines.push_back(std::move(line));
      line.clear();
      if (mark == ' ') field.remove_prefix(1);
    }
    for (; line.size() + field.size() > room; field.remove_prefix(room - line.size())) {
      line += field.substr(0, room - line.size());
      lines.push_back(std::move(line));
      line.clear();
    }
    line += field;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

void WriteWrapped(std::string_view cp437, char mark) {
  const auto width = static_cast<std::size_t>(platform::Scr().WindowWidth());
  for (const std::string& line : WrapBefore(cp437, mark, width)) platform::WriteLine(line);
}

void WriteRow(std::string_view cp437) {
  if (cp437.size() >= static_cast<std::size_t>(platform::Scr().WindowWidth())) {
    platform::Write(cp437);
  } else {
    platform::WriteLine(cp437);
  }
}

}  // namespace toolkit
