// Chooses the backend for the way the program was started.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace platform {

// The terminal backend when standard input and output are both terminals,
// otherwise the scripted backend on standard input and output.
std::unique_ptr<Backend> MakeBackendForStdio();

}  // namespace platform
