#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_levels.h"

namespace Engine {

/// Makes meshes' levels of detail before they are first drawn. A renderer hands its mesh over when it is
/// switched on, and worker threads make the levels while the scene starts. Copies of one shape, such as a
/// prefab's here and there, are simplified once.
class MeshPreparer {
 public:
  MeshPreparer() = default;
  ~MeshPreparer();
  MeshPreparer(const MeshPreparer&) = delete;
  MeshPreparer& operator=(const MeshPreparer&) = delete;

  /// Starts making its levels.
  void Prepare(const std::shared_ptr<const Mesh>& mesh);
  /// The levels of each mesh, in their order: those that were handed over once they are done, and the rest
  /// made now on all cores.
  std::vector<MeshLevels> Take(std::span<const Mesh* const> meshes);

 private:
  /// Shared by copies of one shape.
  struct Result {
    bool ready = false;
    bool failed = false;  ///< By bad content; `Take` meets the failure again.
    MeshLevels levels;
  };
  struct Job {
    std::weak_ptr<const Mesh> mesh;
    bool started = false;
    std::shared_ptr<Result> result;  ///< Set once started.
  };
  /// A shape being made or made, for copies to find.
  struct Shape {
    std::weak_ptr<const Mesh> mesh;
    std::weak_ptr<Result> result;
  };

  void Work();
  void Run(const Mesh* key);
  /// Under the lock.
  void Sweep();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::unordered_map<const Mesh*, Job> jobs_;
  std::deque<const Mesh*> queue_;
  std::unordered_multimap<size_t, Shape> shapes_;
  std::vector<std::thread> workers_;
  size_t sweepAt_ = 64;
  bool stopping_ = false;
};

}  // namespace Engine
