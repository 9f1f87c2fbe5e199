// Where a failed file or device operation stops: the road that met it
// ends with a French message, and its menu comes back after Enter.
#pragma once

#include <functional>

#include "platform/file_error.h"

namespace toolkit {

// The box waits for Enter, then leaves the whole screen as window and the colour as it
// found it.
void ShowFileError(const platform::FileError& error);

// Runs a road of a menu; a file error ends the road with its message, shown over what
// before_box draws first (a road that leaves its screen half written clears it there), and
// Escape at a dialogue prompt (DialogueLeft) ends it without one.
void RunRoad(const std::function<void()>& road, const std::function<void()>& before_box = {});

}  // namespace toolkit
