#pragma once

#include "engine/render/batch.h"
#include "engine/render/drawable.h"

namespace Engine {

/// A cord through points, which always turns its broad side to the camera.
class LineRenderer : public Drawable {
 public:
  static void Describe(Type<LineRenderer>& type);

  /// Point `index` in the world.
  Vec3 WorldPoint(size_t index) const;
  void Submit(RenderQueue& queue) override;

  std::vector<Vec3> points;
  std::vector<Ref<Transform>> through;  ///< When given, it runs through these objects instead.
  bool worldSpace = true;               ///< Off, the points are local to its object.
  bool loop = false;
  float width = 0.1f;
  Color color;
  /// One with the shader "line" is used as it is; any other lends the cord its main colour.
  std::shared_ptr<Material> material;

 private:
  Batch batch_;
};

}  // namespace Engine
