/*
 * Spreads indices over threads, the caller included, by letting each take the next one from a
 * shared atomic counter, so uneven work balances itself.
 */
#include "engine/base/parallel.h"

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Engine {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  static const size_t cores = std::thread::hardware_concurrency();
  std::atomic<size_t> next = 0;
  const auto run = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::future<void>> others;
  // Should the core count be unknown and given as 0, no thread is added and the caller does
  // everything.
  for (size_t i = 1; i < std::min(count, cores); ++i) others.push_back(std::async(std::launch::async, run));
  run();
  // get rethrows what a worker threw.
  for (std::future<void>& other : others) other.get();
}

}  // namespace Engine
