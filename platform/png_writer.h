// The graphics screen saved as a PNG image of 640 x 480 pixels in its 16 colours.
#pragma once

#include <string>

#include "platform/graphics_screen.h"

namespace platform {

// Writes the file anew in the current directory. Throws FileError.
void WritePng(const std::string& name, const GraphicsScreen& picture);

// The bytes of that PNG file, for a caller that writes it among others; name is the one a
// FileError names.
std::string EncodePng(const std::string& name, const GraphicsScreen& picture);

}  // namespace platform
