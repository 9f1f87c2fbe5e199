// The worker threads of an exact search: they share the next unit of the space to walk, the
// progress and the stop request, while the caller keeps the screen and waits for them.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_limits.h"

namespace optimiser {

// What a worker shares with the others and what it counts itself.
struct WalkState {
  std::atomic<int>& nextUnit;
  std::atomic<bool>& stop;
  std::atomic<std::uint64_t>& progress;  // published a few times a second
  std::uint64_t examined = 0, published = 0;
  LimitCounts excluded{};
};

// As many threads as the machine has cores, at least one.
int allCores();

class SearchThreads {
 public:
  explicit SearchThreads(std::uint64_t total) : total_(total) {}
  // A search whose workers outlive their threads' data calls stop() and join() in its own
  // destructor first; this one only makes sure no thread is left running.
  ~SearchThreads();
  SearchThreads(const SearchThreads&) = delete;
  SearchThreads& operator=(const SearchThreads&) = delete;

  std::uint64_t total() const { return total_; }
  // Designs examined so far; it moves a few times a second, not with every design.
  std::uint64_t examined() const { return progress_.load(std::memory_order_relaxed); }
  bool finished() const { return running_.load() == 0; }
  // Waits until the workers are done or the time has passed; true when they are done.
  bool waitFor(std::chrono::milliseconds time);
  // Asks the workers to stop after the designs they are on.
  void stop() { stop_.store(true); }

 protected:
  // Makes at least one worker, each with its own copy of the run's record, and starts a thread
  // a worker running work on it.
  template <class Worker, class Work>
  void startWorkers(std::vector<std::unique_ptr<Worker>>& workers, const gear::GearData& start,
                    int threads, Work work) {
    for (int i = 0; i < std::max(threads, 1); ++i) {
      workers.push_back(std::make_unique<Worker>());
      workers.back()->g = start;
      workers.back()->g.RunMode = '2';
    }
    this->start(static_cast<int>(workers.size()),
                [&workers, work](int i, WalkState& s) { work(*workers[i], s); });
  }
  // Starts count threads, the i-th running walk(i, its state); a thread is done when its walk
  // returns.
  void start(int count, const std::function<void(int, WalkState&)>& walk);
  // Waits for every thread to end.
  void join();

 private:
  const std::uint64_t total_;
  std::atomic<std::uint64_t> progress_{0};
  std::atomic<int> next_unit_{0};
  std::atomic<int> running_{0};
  std::atomic<bool> stop_{false};
  std::mutex done_mutex_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
};

}  // namespace optimiser
