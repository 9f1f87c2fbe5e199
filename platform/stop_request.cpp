// The flag raised by SIGINT and SIGTERM.
#include "platform/stop_request.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t stop_requested = 0;

extern "C" void RaiseStopFlag(int) { stop_requested = 1; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = RaiseStopFlag;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested() { return stop_requested != 0; }

}  // namespace platform
