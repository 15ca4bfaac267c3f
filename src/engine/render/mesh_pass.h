#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gl/device.h"

namespace Engine {

/// The meshes of one view: picks their levels of detail, and gathers what is alike into instanced draws.
class MeshPass {
 public:
  explicit MeshPass(Device& device) : device_(device) {}

  /// `pixelError` serves instances without one of their own.
  void Begin(const View& view, float pixelError, float detailReach);
  /// Skips what the view can't see. The instance must last until the pass is drawn.
  void Add(const MeshInstance& instance);
  void Sort();
  bool IsEmpty() const { return items_.empty(); }

  /// Each call draws on from where the last one stopped, up to the end of this queue. Transparent things
  /// stop short of those nearer than `distance`.
  void DrawThrough(Shader::Queue queue, float distance = -1);

 private:
  struct Item {
    Shader::Queue queue;
    const Material* material;
    const Resources::Entry* mesh;
    MeshLevels::Range indices;
    bool mirrored;
    bool far;  ///< Beyond where its shader leaves pixels out.
    float distance;
    const MeshInstance* instance;

    auto Likeness() const { return std::tuple(material, far, mesh, indices.first, mirrored); }
  };

  /// Whether all of an instance this far off lies beyond where its material's shader leaves pixels out.
  bool IsFar(const Material& material, float distance) const;

  Device& device_;
  Material plain_;
  const View* view_ = nullptr;
  float pixelError_ = 1;
  float detailReach_ = 1;
  std::vector<Item> items_;
  std::vector<InstanceData> instances_;
  std::vector<MeshLevels::Range> groups_;  ///< Runs of like items, in the order of drawing.
  size_t nextGroup_ = 0;
};

}  // namespace Engine
