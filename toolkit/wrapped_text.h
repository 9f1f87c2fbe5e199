// Long lines written inside the active window, cut where a field begins, so that nothing runs
// past the window's edge onto a frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// The text cut into lines shorter than width, each cut made before a `mark` (a blank mark is
// dropped at the cut); a field longer than a line is cut where the line ends.
std::vector<std::string> WrapBefore(std::string_view text, char mark, std::size_t width);

// The lines of WrapBefore for the active window's width, each followed by a line end.
void WriteWrapped(std::string_view cp437, char mark);

// A line and its end, unless the line fills the active window's row: the cursor has then
// moved to the next row already.
void WriteRow(std::string_view cp437);

}  // namespace toolkit
