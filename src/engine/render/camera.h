#pragma once

#include <memory>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

class RenderTexture;

/// Draws what lies along its object's forward direction, into the window or a texture. Its lens is public.
class Camera : public Component, public Lens {
 public:
  static void Describe(Type<Camera>& type);

  /// The running camera of lowest depth that draws into the window; null when there is none.
  static Camera* Main();

  /// Of its viewport, in pixels of the window or the target texture.
  IVec2 PixelSize() const;
  float Aspect() const { return static_cast<float>(PixelSize().x) / static_cast<float>(PixelSize().y); }
  View GetView() const;

  /// x and y in pixels from the top left; z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  /// The point at `screen.z` in front of the camera.
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray ScreenToRay(Vec2 pixel) const;

  /// Draws into `targetTexture` once, from where it is now, before the next drawn frame. It may be disabled.
  void RenderOnce();

  float depth = 0;            ///< Cameras draw from the lowest to the highest.
  Vec4 viewport{0, 0, 1, 1};  ///< x, y from the top left, width, height, as shares of the target.
  std::shared_ptr<RenderTexture> targetTexture;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 TargetSize() const;
  /// Half the width and height of what it sees at this distance.
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace Engine
