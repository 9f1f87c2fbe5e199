// The version the build sets from the project's.
#include "platform/program_version.h"

#ifndef PROGRAM_VERSION
#define PROGRAM_VERSION "1.0.0"
#endif

namespace platform {

const char* ProgramVersion() { return PROGRAM_VERSION; }

}  // namespace platform
