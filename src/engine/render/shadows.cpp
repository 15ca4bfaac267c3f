#include "engine/render/shadows.h"

#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float kStillWidth = 340;
constexpr float kMovingWidth = 64;
constexpr float kDepth = 700;
/// Smaller things would be a blur in the still map.
constexpr float kSmallestStill = 3.5f;
constexpr float kTexelError = 1.6f;

bool IsLarge(const MeshInstance& instance) { return glm::length(instance.bounds.Size()) >= kSmallestStill; }

}  // namespace

Mat4 Shadows::Map::Matrix() const {
  return view ? Pose{.position = Vec3(0.5f), .scale = Vec3(0.5f)}.Matrix() * ClipMatrix(*view) : Mat4(0);
}

size_t Shadows::TrackMotion(std::span<const MeshInstance> instances) {
  using Motion = Drawable::Motion;
  size_t contents = 0;
  for (const MeshInstance& instance : instances) {
    Drawable& source = *instance.source;
    if (!instance.castsShadow || source.motion_ == Motion::Moving) continue;
    const Pose& pose = source.GetTransform().WorldPose();
    if (source.motion_ == Motion::Unknown) {
      source.firstPose_ = pose;
      source.motion_ = IsLarge(instance) ? Motion::Unmoved : Motion::Moving;
    }
    if (pose != source.firstPose_) source.motion_ = Motion::Moving;
    if (source.motion_ == Motion::Baked) contents += reinterpret_cast<size_t>(instance.mesh);
  }
  return contents;
}

void Shadows::Begin(Map& map, const View& camera, Quat sun, Vec3 center, float width, int size) {
  // Moving by whole texels keeps the shadows' edges from crawling.
  const float texel = width / static_cast<float>(size);
  const Vec3 snapped = sun * (glm::round(glm::conjugate(sun) * center / texel) * texel);
  const Lens lens{.orthographic = true,
                  .orthographicSize = width / 2,
                  .nearClip = 0,
                  .farClip = kDepth,
                  .cullingMask = camera.lens.cullingMask};
  map.view.emplace(lens, snapped - sun * kForward * (kDepth / 2), sun, IVec2(size));
  map.texture->SetSize(IVec2(size));
  device_.SetTarget(nullptr, map.texture.get());
  device_.Clear({});
  // Whatever lies outside the map reads its border, which therefore stays empty.
  device_.KeepBorderClear();
  device_.SetView(*map.view, Variant::ShadowPass);
  pass_.Begin(*map.view, kTexelError, 1);
}

void Shadows::DrawStill(const View& camera, Quat sun, int size, std::span<const MeshInstance> instances) {
  const size_t contents = TrackMotion(instances);
  if (size == 0) {
    still_ = {};
    return;
  }
  const bool fits = still_.view && still_.view->size.x == size && Angle(still_.view->rotation, sun) < 0.5f &&
                    glm::distance(camera.position, stillCenter_) < kStillWidth / 5;
  const auto waits = [](const MeshInstance& i) { return i.source->motion_ == Drawable::Motion::Unmoved; };
  if (fits && contents == stillContents_ && (contents != 0 || std::ranges::none_of(instances, waits))) return;

  stillCenter_ = camera.position;
  Begin(still_, camera, sun, stillCenter_, kStillWidth, size);
  for (const MeshInstance& instance : instances) {
    if (waits(instance)) instance.source->motion_ = Drawable::Motion::Baked;
    if (instance.castsShadow && instance.source->motion_ == Drawable::Motion::Baked) pass_.Add(instance);
  }
  pass_.Sort();
  pass_.DrawThrough(Shader::Queue::Opaque);
  stillContents_ = TrackMotion(instances);
}

void Shadows::Draw(const View& camera, Quat sun, const QualityLevel& quality,
                   std::span<const MeshInstance> instances, std::span<const IndirectDraw> indirectDraws) {
  DrawStill(camera, sun, quality.stillShadowSize, instances);

  const Vec3 center = camera.position + camera.rotation * kForward * (kMovingWidth * 0.35f);
  Begin(moving_, camera, sun, center, kMovingWidth, quality.movingShadowSize);
  for (const MeshInstance& instance : instances) {
    const Drawable::Motion motion = instance.source->motion_;
    const bool belongs =
        motion == Drawable::Motion::Moving || (still_.view && motion != Drawable::Motion::Baked);
    if (instance.castsShadow && belongs) pass_.Add(instance);
  }
  pass_.Sort();
  pass_.DrawThrough(Shader::Queue::Opaque);
  for (const IndirectDraw& draw : indirectDraws) {
    if (draw.castsShadow && moving_.view->Sees(draw.bounds)) device_.DrawIndirect(draw);
  }
}

void Shadows::Publish(bool shadowed) {
  // A zero matrix puts every point in front of whatever the map holds.
  device_.frame.SetTexture("_StillShadowMap", still_.texture);
  device_.frame.SetTexture("_MovingShadowMap", moving_.texture);
  device_.frame.SetMatrix("_StillShadowMatrix", shadowed ? still_.Matrix() : Mat4(0));
  device_.frame.SetMatrix("_MovingShadowMatrix", shadowed ? moving_.Matrix() : Mat4(0));
  device_.frame.SetVector("_ShadowTexels", Vec2(still_.Texel(), moving_.Texel()));
}

}  // namespace Engine
