/*
 * Registers running cameras with the renderer and converts between world points and pixels of the
 * target. WorldToScreen and ScreenToWorld are inverses built on HalfExtentAt and PixelSize, so a
 * change to one must be mirrored in the other. RenderOnce queues a view instead of joining the
 * camera list.
 */
#include "engine/render/camera.h"

#include "engine/base/error.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(Camera);

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("background", &Camera::background)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("lit", &Camera::lit)
      .Field("depth", &Camera::depth)
      .Field("viewport", &Camera::viewport)
      .Field("targetTexture", &Camera::targetTexture)
      .Operation("WorldToScreen", &Camera::WorldToScreen);
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : World::Current().Get<Renderer>().Contents().cameras) {
    // The strict comparison lets the camera enabled first win when depths are equal.
    if (!camera->targetTexture && (!main || camera->depth < main->depth)) main = camera;
  }
  return main;
}

void Camera::OnEnable() { World::Current().Get<Renderer>().Contents().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(World::Current().Get<Renderer>().Contents().cameras, this); }

Vec2 Camera::TargetSize() const {
  return targetTexture ? targetTexture->Size() : World::Current().Get<Window>().Size();
}

// At least one pixel each way, so that Aspect never divides by zero, even for an empty window.
IVec2 Camera::PixelSize() const { return glm::max(IVec2(TargetSize() * Vec2(viewport.z, viewport.w)), 1); }

View Camera::GetView() const {
  return {*this, GetTransform().Position(), GetTransform().Rotation(), PixelSize()};
}

Vec2 Camera::HalfExtentAt(float distance) const {
  return Vec2(Aspect(), 1) *
         (orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2) * distance);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
  // A depth near zero is replaced to avoid dividing by it. Behind a perspective camera the extent
  // is negative, which mirrors x and y.
  const Vec2 share = Vec2(local.x, -local.y) / HalfExtentAt(std::abs(local.z) > 1e-5f ? local.z : 1e-5f);
  return {Vec2(viewport) * TargetSize() + (share * 0.5f + 0.5f) * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 share = (Vec2(screen) - Vec2(viewport) * TargetSize()) / Vec2(PixelSize()) * 2.f - 1.f;
  const Vec2 across = share * HalfExtentAt(screen.z);
  return GetTransform().Position() + GetTransform().DirectionToWorld({across.x, -across.y, screen.z});
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
  // In perspective the extent at depth 0 is zero, so the ray starts at the camera; an orthographic
  // one starts beside it.
  const Vec3 origin = ScreenToWorld({pixel, 0});
  return {origin, Normalized(ScreenToWorld({pixel, 100}) - origin)};
}

void Camera::RenderOnce() {
  if (!targetTexture) throw Error("a camera can only be rendered once into a texture");
  auto& requests = World::Current().Get<Renderer>().Contents().requests;
  // A second call for the same texture replaces the first, so the later view is the one drawn.
  std::erase_if(requests,
                [&](const RenderRequest& old) { return !old.target || old.target == targetTexture.get(); });
  requests.push_back({GetView(), targetTexture.get()});
}

}  // namespace Engine
