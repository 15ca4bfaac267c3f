#include "engine/render/mesh_preparer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/main_thread.h"
#include "engine/base/parallel.h"

namespace Engine {
namespace {

/// Of what a mesh's levels depend on.
size_t ShapeHash(const Mesh& mesh) {
  const MeshData& data = mesh.Data();
  const auto bytes = [](const auto& list) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(list.data()), list.size() * sizeof(list[0])});
  };
  return bytes(data.positions) ^ bytes(data.normals) * 3 ^ bytes(data.indices) * 5 ^ bytes(data.slots) * 7 ^
         mesh.keepBorders;
}

bool SameShape(const Mesh& a, const Mesh& b) {
  const auto same = [](const auto& one, const auto& other) {
    return one.size() == other.size() &&
           std::memcmp(one.data(), other.data(), one.size() * sizeof(one[0])) == 0;
  };
  const MeshData &first = a.Data(), &second = b.Data();
  return a.keepBorders == b.keepBorders && same(first.positions, second.positions) &&
         same(first.normals, second.normals) && same(first.indices, second.indices) &&
         same(first.slots, second.slots);
}

/// Makes the levels of all these meshes on all cores, each shape once.
void MakeAll(std::span<const Mesh* const> meshes, std::vector<MeshLevels>& levels) {
  std::vector<size_t> hashes(meshes.size());
  ParallelFor(meshes.size(), [&](size_t i) { hashes[i] = ShapeHash(*meshes[i]); });
  std::vector<size_t> firsts(meshes.size());  ///< The first mesh of each one's shape.
  std::unordered_multimap<size_t, size_t> byHash;
  for (size_t i = 0; i < meshes.size(); ++i) {
    firsts[i] = i;
    for (auto [match, end] = byHash.equal_range(hashes[i]); match != end; ++match) {
      if (SameShape(*meshes[match->second], *meshes[i])) {
        firsts[i] = match->second;
        break;
      }
    }
    if (firsts[i] == i) byHash.emplace(hashes[i], i);
  }
  std::vector<size_t> distinct;
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (firsts[i] == i) distinct.push_back(i);
  }
  // Largest first, so that none is left running alone at the end.
  std::ranges::stable_sort(distinct, std::greater(),
                           [&](size_t i) { return meshes[i]->Data().indices.size(); });
  ParallelFor(distinct.size(), [&](size_t i) { levels[distinct[i]] = MeshLevels(*meshes[distinct[i]]); });
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (firsts[i] != i) levels[i] = levels[firsts[i]];
  }
}

}  // namespace

MeshPreparer::~MeshPreparer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  DrainReleases();
}

void MeshPreparer::Prepare(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh) return;
  DrainReleases();
  {
    const std::lock_guard lock(mutex_);
    auto [job, added] = jobs_.try_emplace(mesh.get());
    if (!added && !job->second.mesh.expired()) return;
    // What is left under the address is a dead mesh's.
    job->second = {mesh};
    queue_.push_back(mesh.get());
    if (jobs_.size() > sweepAt_) Sweep();
    if (workers_.empty()) {
      // A few, since they share the heap with the thread that loads the scene.
      size_t count = std::clamp(std::thread::hardware_concurrency() / 3, 1u, 4u);
      for (size_t i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
    }
  }
  queued_.notify_one();
}

void MeshPreparer::Sweep() {
  // What was made for meshes that died before they were drawn.
  std::erase_if(jobs_, [](const auto& job) {
    return job.second.mesh.expired() && (!job.second.started || job.second.result->ready);
  });
  std::erase_if(queue_, [&](const Mesh* key) { return !jobs_.contains(key); });
  std::erase_if(shapes_, [](const auto& shape) { return shape.second.result.expired(); });
  sweepAt_ = jobs_.size() * 2 + 64;
}

void MeshPreparer::Work() {
  // Behind the frame's own work, which may want all cores meanwhile.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const Mesh* key = queue_.front();
    queue_.pop_front();
    lock.unlock();
    Run(key);
    lock.lock();
  }
}

// A worker never lets go of a mesh itself, since it may hold the last share: the main thread does.
void MeshPreparer::Run(const Mesh* key) {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Result> result;
  {
    const std::lock_guard lock(mutex_);
    const auto job = jobs_.find(key);
    if (job == jobs_.end() || job->second.started) return;
    mesh = job->second.mesh.lock();
    if (!mesh) {
      jobs_.erase(job);
      return;
    }
    job->second.started = true;
    result = job->second.result = std::make_shared<Result>();
  }
  try {
    const size_t hash = ShapeHash(*mesh);
    {
      const std::lock_guard lock(mutex_);
      for (auto [shape, end] = shapes_.equal_range(hash); shape != end;) {
        std::shared_ptr<const Mesh> other = shape->second.mesh.lock();
        std::shared_ptr<Result> made = shape->second.result.lock();
        const bool live = other && made;
        const bool same = live && SameShape(*other, *mesh);
        ReleaseOnMainThread(std::move(other));
        if (!live) {
          shape = shapes_.erase(shape);
        } else if (same) {
          jobs_.at(key).result = std::move(made);
          ReleaseOnMainThread(std::move(mesh));
          finished_.notify_all();
          return;
        } else {
          ++shape;
        }
      }
      shapes_.emplace(hash, Shape{mesh, result});
    }
    MeshLevels levels(*mesh);
    const std::lock_guard lock(mutex_);
    result->levels = std::move(levels);
    result->ready = true;
    ReleaseOnMainThread(std::move(mesh));
  } catch (const std::exception&) {
    const std::lock_guard lock(mutex_);
    result->failed = result->ready = true;
    ReleaseOnMainThread(std::move(mesh));
  }
  finished_.notify_all();
}

std::vector<MeshLevels> MeshPreparer::Take(std::span<const Mesh* const> meshes) {
  std::vector<MeshLevels> levels(meshes.size());
  std::vector<const Mesh*> rest;
  std::vector<size_t> restPlaces;
  {
    std::unique_lock lock(mutex_);
    for (size_t i = 0; i < meshes.size(); ++i) {
      const auto job = jobs_.find(meshes[i]);
      if (job != jobs_.end() && job->second.started) {
        finished_.wait(lock, [&] { return job->second.result->ready; });
        const std::shared_ptr<Result> result = std::move(job->second.result);
        jobs_.erase(job);
        // Copied, since a copy of the shape that comes later may still want them.
        if (!result->failed) {
          levels[i] = result->levels;
          continue;
        }
      } else if (job != jobs_.end()) {
        std::erase(queue_, meshes[i]);
        jobs_.erase(job);
      }
      rest.push_back(meshes[i]);
      restPlaces.push_back(i);
    }
    Sweep();
  }
  std::vector<MeshLevels> made(rest.size());
  MakeAll(rest, made);
  for (size_t i = 0; i < rest.size(); ++i) levels[restPlaces[i]] = std::move(made[i]);
  // What the workers let go of meanwhile, merged meshes' parts among it.
  DrainReleases();
  return levels;
}

}  // namespace Engine
