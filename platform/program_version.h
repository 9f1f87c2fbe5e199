// The version of both programs, as --version and the JSON outputs give it.
#pragma once

namespace platform {

const char* ProgramVersion();

}  // namespace platform
