// The graphics screen as a sixel image, for terminals that draw sixel graphics, and the
// reading of a terminal's answer to the Primary Device Attributes query.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics_screen.h"

namespace platform {

// The query a terminal answers with ESC [ ? attributes c.
inline constexpr std::string_view kDeviceAttributesQuery = "\033[c";

// The whole picture, 640 x 480 in its 16 colours, encoded by libsixel.
std::string SixelImage(const GraphicsScreen& picture);

// True when the answer lists attribute 4, sixel graphics.
bool AnswerMeansSixel(std::string_view answer);

}  // namespace platform
