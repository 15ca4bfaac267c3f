#pragma once

#include "engine/render/mesh_pass.h"

namespace Engine {

/// The sun's shadows, in two maps. A wide one holds whatever has never moved, and is redrawn only where that
/// changes; a small one is drawn in each frame with the rest, near the camera.
class Shadows {
 public:
  Shadows(Device& device, MeshPass& pass) : device_(device), pass_(pass) {}

  /// `viewers` are the lit views of this frame: a moving thing whose shadow none of them can see casts none.
  void Draw(const View& camera, std::span<const View> viewers, Quat sun, const QualityLevel& quality,
            std::span<const MeshInstance> instances, std::span<const IndirectDraw> indirectDraws);
  /// Tells the shaders about the maps, or that nothing is in shadow.
  void Publish(bool shadowed);

 private:
  struct Map {
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(IVec2(4), PixelFormat::Shadow);
    std::optional<View> view;

    float Texel() const { return view ? 1 / view->PixelsPerUnit(0) : 0; }
    Mat4 Matrix() const;
    Bounds TexelsOf(const Bounds& bounds) const;
  };

  /// Something in the still map. Its mesh may be gone.
  struct Caster {
    uintptr_t mesh;
    std::array<float, 3> min, max;

    auto operator<=>(const Caster&) const = default;
  };

  static void TrackMotion(std::span<const MeshInstance> instances);
  static std::vector<Caster> BakedAmong(std::span<const MeshInstance> instances);
  /// The texels of the still map, in x and y, on which its casters differ from those it `held`.
  Bounds ChangedTexels(std::vector<Caster> held) const;
  static void Aim(Map& map, const View& camera, Quat sun, Vec3 center, float width, int size);
  /// Clears these texels and keeps drawing within them.
  void Begin(const Map& map, const Bounds& texels);
  void DrawStill(const View& camera, Quat sun, int size, std::span<const MeshInstance> instances);
  void PatchStill(const Bounds& texels, std::span<const MeshInstance> instances);

  Device& device_;
  MeshPass& pass_;
  Map still_, moving_;
  std::vector<Caster> stillCasters_;
  Vec3 stillCenter_{0};
};

}  // namespace Engine
