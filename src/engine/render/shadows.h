#pragma once

#include "engine/render/mesh_pass.h"

namespace Engine {

/// The sun's shadows, in two maps. A wide one holds whatever has never moved, and is redrawn only when that
/// changes; a small one is drawn in each frame with the rest, near the camera.
class Shadows {
 public:
  Shadows(Device& device, MeshPass& pass) : device_(device), pass_(pass) {}

  void Draw(const View& camera, Quat sun, const QualityLevel& quality,
            std::span<const MeshInstance> instances, std::span<const IndirectDraw> indirectDraws);
  /// Tells the shaders about the maps, or that nothing is in shadow.
  void Publish(bool shadowed);

 private:
  struct Map {
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(IVec2(4), PixelFormat::Shadow);
    std::optional<View> view;

    float Texel() const { return view ? 1 / view->PixelsPerUnit(0) : 0; }
    Mat4 Matrix() const;
  };

  /// Notes what has moved, and returns a sum that changes with the contents of the still map.
  static size_t TrackMotion(std::span<const MeshInstance> instances);
  void Begin(Map& map, const View& camera, Quat sun, Vec3 center, float width, int size);
  void DrawStill(const View& camera, Quat sun, int size, std::span<const MeshInstance> instances);

  Device& device_;
  MeshPass& pass_;
  Map still_, moving_;
  size_t stillContents_ = 0;
  Vec3 stillCenter_{0};
};

}  // namespace Engine
