// The worker threads of an exact search and the caller's wait for them.
#include "optimiser/design/search_threads.h"

namespace optimiser {

// hardware_concurrency() may return 0 when the number of cores is unknown, hence the floor of one.
int allCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

SearchThreads::~SearchThreads() {
  // Without the stop request, join() would wait for the walks to run to their end.
  stop();
  join();
}

bool SearchThreads::waitFor(std::chrono::milliseconds time) {
  std::unique_lock<std::mutex> lock(done_mutex_);
  return done_.wait_for(lock, time, [this] { return finished(); });
}

void SearchThreads::start(int count, const std::function<void(int, WalkState&)>& walk) {
  running_ = count;
  for (int i = 0; i < count; ++i) {
    threads_.emplace_back([this, i, walk] {
      WalkState s{next_unit_, stop_, progress_};
      walk(i, s);
      // The count drops under the mutex that waitFor holds while it tests finished(), so the last
      // notify cannot fall between that test and the sleep.
      std::lock_guard<std::mutex> lock(done_mutex_);
      if (--running_ == 0) done_.notify_all();
    });
  }
}

void SearchThreads::join() {
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
}

}  // namespace optimiser
