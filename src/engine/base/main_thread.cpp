#include "engine/base/main_thread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {
namespace {

/// Set before `main` begins, on the thread that will run it.
const std::thread::id mainThread = std::this_thread::get_id();

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

struct Releases {
  std::mutex mutex;
  std::vector<std::shared_ptr<const void>> shares;
};

/// Never destroyed, because a worker may still hand something over while statics die.
Releases& TheReleases() {
  static Releases& releases = *new Releases;
  return releases;
}

}  // namespace

void ReleaseOnMainThread(std::shared_ptr<const void> share) {
  if (!share || IsMainThread()) return;
  Releases& releases = TheReleases();
  const std::scoped_lock lock(releases.mutex);
  releases.shares.push_back(std::move(share));
}

void DrainReleases() {
  if (!IsMainThread()) return;
  Releases& releases = TheReleases();
  std::vector<std::shared_ptr<const void>> shares;
  {
    const std::scoped_lock lock(releases.mutex);
    shares.swap(releases.shares);
  }
  // They die here, out of the lock, so that no worker waits for their destructors.
}

}  // namespace Engine
