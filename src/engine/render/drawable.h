#pragma once

#include <memory>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

class Batch;
class Drawable;
class Material;
class Mesh;

/// One mesh at one place in the frame being drawn.
struct MeshInstance {
  Drawable* source;
  const Mesh* mesh;
  const std::vector<std::shared_ptr<Material>>* materials;  ///< By slot; the last serves further slots.
  Mat4 matrix;
  Bounds bounds;  ///< In the world.
  Color tint;
  int layer = 0;
  bool castsShadow = true;
  float drawDistance = 0;  ///< 0 for no limit.
  float pixelError = 0;    ///< How coarse it may get; 0 leaves that to the quality level.
};

/// Collects the batches that one camera draws among its transparent things, far ones first.
class RenderQueue {
 public:
  struct Entry {
    const Batch* batch;
    Mat4 matrix;
    float distance;
    bool onTop;
  };

  explicit RenderQueue(const View& view) : view(view) {}

  /// The batch must last until the camera has drawn. It is sorted by `center`, a point in the world.
  /// `onTop` draws it last, and lets nothing hide it.
  void AddBatch(const Batch& batch, const Mat4& localToWorld, Vec3 center, bool onTop = false) {
    entries.push_back({&batch, localToWorld, glm::distance(center, view.position), onTop});
  }

  const View& view;
  std::vector<Entry> entries;
};

/// A component that shows something while it runs. It is asked only in frames that are drawn.
class Drawable : public Component {
 public:
  /// Once for each drawn frame.
  virtual void CollectMeshes(std::vector<MeshInstance>&) {}
  /// The meshes that `CollectMeshes` will give, or some of them, so that a newcomer's can be made ready
  /// together with all others on all cores.
  virtual void ListMeshes(std::vector<const Mesh*>&) const {}
  /// For each camera that sees its layer.
  virtual void Submit(RenderQueue&) {}

 protected:
  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Pipeline;
  friend class Shadows;

  enum class Motion : uint8_t { Unknown, Unmoved, Baked, Moving };

  size_t index_ = 0;
  Motion motion_ = Motion::Unknown;
  Pose firstPose_;
  bool collected_ = false;  ///< A drawn frame has asked for its meshes.
};

}  // namespace Engine
