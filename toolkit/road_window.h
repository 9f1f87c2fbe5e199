// The window of a road started from a menu: a frame with its title over the screen below
// the banner, and the dialogue window inside it.
#pragma once

#include <string_view>

namespace toolkit {

// Columns 2-80, rows 2-25: frame, cleared, the title (UTF-8) centred on its top line.
void OpenRoadWindow(std::string_view title);
// Columns 4-78, rows 4-23, white text: where the road's dialogue writes.
void EnterDialogueWindow();

}  // namespace toolkit
