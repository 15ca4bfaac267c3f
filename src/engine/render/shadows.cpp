/*
 * Draws the sun's shadows into two maps and hands them to the shaders. Draw first lets DrawStill
 * bring the wide map up to date, which may mean nothing, a patch or a new aim, and then draws the
 * small map from scratch. Which map a thing belongs to hangs on motion_ in its Drawable: Unknown
 * becomes Unmoved or Moving, Unmoved becomes Baked once it is in the wide map, and nothing here
 * takes it back from Moving. Publish comes after Draw, since its matrices are those of the views
 * that Draw aimed.
 */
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
/// The wind moves nothing further out of its bounds.
constexpr float kSway = 2;
const Bounds kEverywhere{Vec3(-INFINITY), Vec3(INFINITY)};
// Inside out, so that the first thing it encloses sets both corners, and nothing overlaps it
// before that.
const Bounds kNowhere{Vec3(INFINITY), Vec3(-INFINITY)};

bool IsLarge(const MeshInstance& instance) { return glm::length(instance.bounds.Size()) >= kSmallestStill; }

bool OverlapInXY(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

}  // namespace

// Halves clip coordinates and adds 0.5, so -1 to 1 becomes 0 to 1, as a texture is read. A map
// that was never aimed gives zero.
Mat4 Shadows::Map::Matrix() const {
  return view ? Pose{.position = Vec3(0.5f), .scale = Vec3(0.5f)}.Matrix() * ClipMatrix(*view) : Mat4(0);
}

// In x and y the result counts texels: the middle of a map 2048 wide is at 1024. The map must have
// been aimed.
Bounds Shadows::Map::TexelsOf(const Bounds& bounds) const {
  return bounds.Grown(kSway).Transformed(Pose{.scale = Vec3(view->size, 1)}.Matrix() * Matrix());
}

void Shadows::TrackMotion(std::span<const MeshInstance> instances) {
  using Motion = Drawable::Motion;
  for (const MeshInstance& instance : instances) {
    Drawable& source = *instance.source;
    if (!instance.castsShadow || source.motion_ == Motion::Moving) continue;
    const Pose& pose = source.GetTransform().WorldPose();
    if (source.motion_ == Motion::Unknown) {
      source.firstPose_ = pose;
      // A source with several instances, such as a terrain's chunks, is judged by the first one
      // that casts a shadow.
      source.motion_ = IsLarge(instance) ? Motion::Unmoved : Motion::Moving;
    }
    // This holds for Baked things too: they drop out of BakedAmong, which makes DrawStill clear
    // the place they left.
    if (pose != source.firstPose_) source.motion_ = Motion::Moving;
  }
}

std::vector<Shadows::Caster> Shadows::BakedAmong(std::span<const MeshInstance> instances) {
  std::vector<Caster> casters;
  for (const MeshInstance& instance : instances) {
    if (!instance.castsShadow || instance.source->motion_ != Drawable::Motion::Baked) continue;
    const Vec3 min = instance.bounds.min, max = instance.bounds.max;
    // The mesh's address is only ever compared as a number, never followed.
    casters.push_back(
        {reinterpret_cast<uintptr_t>(instance.mesh), {min.x, min.y, min.z}, {max.x, max.y, max.z}});
  }
  return casters;
}

Bounds Shadows::ChangedTexels(std::vector<Caster> held) const {
  std::vector<Caster> casters = stillCasters_, changed;
  std::sort(casters.begin(), casters.end());
  std::sort(held.begin(), held.end());
  // What is in both lists drops out. A caster whose mesh or bounds changed is there twice, as it
  // was and as it is, so both places get redrawn. Both lists must be sorted for this.
  std::set_symmetric_difference(casters.begin(), casters.end(), held.begin(), held.end(),
                                std::back_inserter(changed));
  Bounds texels = kNowhere;
  for (const auto& [mesh, min, max] : changed) {
    texels.Enclose(still_.TexelsOf({{min[0], min[1], min[2]}, {max[0], max[1], max[2]}}));
  }
  return texels;
}

void Shadows::Aim(Map& map, const View& camera, Quat sun, Vec3 center, float width, int size) {
  // Moving by whole texels keeps the shadows' edges from crawling.
  const float texel = width / static_cast<float>(size);
  // The rounding happens along the sun's own axes. With a width of 64 and 1024 texels a texel is
  // 0.0625, so 10.04 becomes 161 texels, or 10.0625.
  const Vec3 snapped = sun * (glm::round(glm::conjugate(sun) * center / texel) * texel);
  const Lens lens{.orthographic = true,
                  .orthographicSize = width / 2,
                  .nearClip = 0,
                  .farClip = kDepth,
                  .cullingMask = camera.lens.cullingMask};
  // Stepping back by half the depth puts the center in the middle: casters up to 350 towards the
  // sun still count.
  map.view.emplace(lens, snapped - sun * kForward * (kDepth / 2), sun, IVec2(size));
  map.texture->SetSize(IVec2(size));
}

void Shadows::Begin(const Map& map, const Bounds& texels) {
  const auto confine = [&](float border) {
    const Vec2 end = Vec2(map.view->size) - border;
    // For kEverywhere, a size of 2048 and a border of 1 this gives 1 and a size of 2046. For
    // kNowhere the first texel lies at the end and the size is 0.
    const IVec2 first(glm::clamp(Vec2(texels.min), Vec2(border), end));
    device_.Confine(first, glm::max(IVec2(glm::clamp(Vec2(texels.max), Vec2(border), end)) - first, 0));
  };
  device_.SetTarget(nullptr, map.texture.get());
  if (texels.min != kEverywhere.min) confine(0);
  device_.Clear({});
  // Whatever lies outside the map reads its border, which therefore stays empty.
  confine(1);
  device_.SetView(*map.view, Variant::ShadowPass);
  pass_.Begin(*map.view, kTexelError, 1);
}

void Shadows::DrawStill(const View& camera, Quat sun, int size, std::span<const MeshInstance> instances) {
  using Motion = Drawable::Motion;
  TrackMotion(instances);
  if (size == 0) {
    // No view is left, so the next call with a size aims afresh. Until then, things that never
    // moved are in neither map.
    still_ = {};
    return;
  }
  const auto waits = [](const MeshInstance& i) { return i.source->motion_ == Motion::Unmoved; };
  // The map is kept while the camera is within 68 of where it was aimed; beyond that, or with
  // another sun or size, all of it is redrawn.
  const bool fits = still_.view && still_.view->size.x == size && Angle(still_.view->rotation, sun) < 0.5f &&
                    glm::distance(camera.position, stillCenter_) < kStillWidth / 5;
  // Newly found Unmoved things alone don't cause a patch, unless the map is empty. They wait in
  // the moving map until something else changes it.
  if (fits && BakedAmong(instances) == stillCasters_ &&
      (!stillCasters_.empty() || std::ranges::none_of(instances, waits))) {
    return;
  }

  for (const MeshInstance& instance : instances) {
    if (waits(instance)) instance.source->motion_ = Motion::Baked;
  }
  // The new list has to be in place first, because ChangedTexels compares it with the old one.
  std::vector<Caster> held = std::exchange(stillCasters_, BakedAmong(instances));
  if (fits) return PatchStill(ChangedTexels(std::move(held)), instances);
  stillCenter_ = camera.position;
  Aim(still_, camera, sun, stillCenter_, kStillWidth, size);
  PatchStill(kEverywhere, instances);
}

void Shadows::PatchStill(const Bounds& texels, std::span<const MeshInstance> instances) {
  Begin(still_, texels);
  for (const MeshInstance& instance : instances) {
    if (!instance.castsShadow || instance.source->motion_ != Drawable::Motion::Baked) continue;
    // Begin has cleared these texels, so unchanged casters that reach into them must be drawn
    // again as well.
    if (OverlapInXY(still_.TexelsOf(instance.bounds), texels)) pass_.Add(instance);
  }
  pass_.Sort();
  // With the wind held still, a patch fits what is around it.
  const ShaderProperties outside = device_.frame;
  device_.frame.SetFloat("_Time", 0);
  pass_.DrawThrough(Shader::Queue::Opaque);
  // Otherwise whatever is drawn later in the frame would find the time at 0.
  device_.frame = outside;
}

void Shadows::Draw(const View& camera, std::span<const View> viewers, Quat sun, const QualityLevel& quality,
                   std::span<const MeshInstance> instances, std::span<const IndirectDraw> indirectDraws) {
  // This has to come first: it settles the motion_ that the loop below sorts by.
  DrawStill(camera, sun, quality.stillShadowSize, instances);

  // The center lies 22.4 ahead, so when the camera looks along the map, it reaches 54.4 ahead and
  // 9.6 behind.
  const Vec3 center = camera.position + camera.rotation * kForward * (kMovingWidth * 0.35f);
  Aim(moving_, camera, sun, center, kMovingWidth, quality.movingShadowSize);
  Begin(moving_, kEverywhere);
  const Vec3 light = sun * kForward;
  for (const MeshInstance& instance : instances) {
    const Drawable::Motion motion = instance.source->motion_;
    // While there is a still map, things not yet baked into it are drawn here, so they don't lack
    // a shadow while they wait.
    const bool belongs =
        motion == Drawable::Motion::Moving || (still_.view && motion != Drawable::Motion::Baked);
    if (!instance.castsShadow || !belongs) continue;
    const Bounds reach = instance.bounds.Grown(kSway);
    const auto seen = [&](const View& view) { return view.MaySeeShadowOf(reach, light); };
    if (std::ranges::any_of(viewers, seen)) pass_.Add(instance);
  }
  pass_.Sort();
  pass_.DrawThrough(Shader::Queue::Opaque);
  for (const IndirectDraw& draw : indirectDraws) {
    // These are never in the still map, so they are drawn anew each time, without asking the
    // viewers.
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
