/*
 * Turns the collected contents of the scene into a finished frame, and draws overlays and
 * portraits on request. DrawFrame gathers the mesh instances, runs the kernels, draws the shadows,
 * sends the cameras through DrawView and hands the shared scene texture to post-processing. The
 * views share one instance list, one mesh pass and the device's frame values, so they are drawn
 * one after another. Compute jobs and render requests are used up as they run, while indirect
 * draws stay for every view.
 */
#include "engine/render/pipeline.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/enclosure.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_clock.h"
#include "engine/render/terrain.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// A flat view from this direction that the instances just fit into.
View Framing(std::span<const MeshInstance> instances, Quat rotation, IVec2 size) {
  // The box starts inside out, so the first point sets both corners. With no points it would stay
  // infinite; DrawPortrait returns before framing when it has no instances.
  Bounds seen{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const MeshInstance& instance : instances) {
    const Mat4 toView = glm::mat4_cast(glm::conjugate(rotation)) * instance.matrix;
    for (const Vec3& point : instance.mesh->Data().positions) seen.Enclose(Vec3(toView * Vec4(point, 1)));
  }
  const Vec3 half = seen.Extents();
  // Half the box's diagonal sets the distance, so no corner reaches the camera: half extents (1,
  // 2, 2) have length 3, which gives a distance of 13, depths from 11 to 15 and a far plane at 26.
  const float distance = glm::length(half) * 4 + 1;
  // The half height must also make room for the width at the target's aspect: half extents of 3 by
  // 1 on 200 by 100 pixels need 3 * 100 / 200 = 1.5, or 1.56 with the margin.
  const Lens lens{.orthographic = true,
                  .orthographicSize = std::max(half.y, half.x * size.y / size.x) * 1.04f,
                  .farClip = distance * 2};
  return {lens, rotation * (seen.Center() - kForward * distance), rotation, size};
}

}  // namespace

void Pipeline::DrawFrame(const QualityLevel& quality, IVec2 renderSize, IVec2 windowSize) {
  quality_ = quality;
  device_.resources.FreeOrphans();
  Collect();
  std::vector<Camera*> cameras = contents_.cameras;
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  const Camera* main = Camera::Main();

  RunJobs();
  if (main) {
    shadows_.Draw(main->GetView(), LitViews(cameras), contents_.SunRotation(), quality, instances_,
                  contents_.indirectDraws);
  }
  shadows_.Publish(main != nullptr);
  // Textures come before the window, so that window cameras can show what was painted in this
  // frame.
  DrawTextureCameras(cameras);

  const VolumeProfile profile = PostProcessing::Blend(contents_.volumes);
  scene_.SetSize(renderSize);
  DrawWindowCameras(cameras, profile.depthOfField.has_value());
  const Lens lens = main ? Lens(*main) : Lens();
  device_.Show(post_.Run(scene_, lens, profile, main && quality.smoothEdges, contents_), windowSize);
}

// Only reads the requests. DrawTextureCameras takes them out of the contents, so this has to run
// first.
std::vector<View> Pipeline::LitViews(std::span<Camera* const> cameras) const {
  std::vector<View> views;
  for (const RenderRequest& request : contents_.requests) {
    if (request.target && request.view.lens.lit) views.push_back(request.view);
  }
  for (const Camera* camera : cameras) {
    if (camera->lit) views.push_back(camera->GetView());
  }
  return views;
}

void Pipeline::Collect() {
  instances_.clear();
  // A new scene's meshes are built and simplified together, rather than one by one as they are collected.
  std::vector<const Mesh*> newcomers;
  for (const Drawable* drawable : contents_.drawables) {
    if (!drawable->collected_) drawable->ListMeshes(newcomers);
  }
  device_.resources.Simplify(std::move(newcomers), preparer_);
  for (Drawable* drawable : contents_.drawables) {
    Guarded(drawable, [&] { drawable->CollectMeshes(instances_); });
  }
  // The vector was moved from, so it is cleared before reuse. This second round catches meshes
  // that CollectMeshes added but ListMeshes didn't name.
  newcomers.clear();
  for (const MeshInstance& instance : instances_) {
    if (!instance.source->collected_) newcomers.push_back(instance.mesh);
  }
  // Set only after both rounds, since each uses the flag to pick out what is new.
  for (Drawable* drawable : contents_.drawables) drawable->collected_ = true;
  device_.resources.Simplify(std::move(newcomers), preparer_);
  device_.frame.SetFloat("_Time", ShaderClock(Time::Now()));
  device_.frame.SetVector("_LightDirection", contents_.SunRotation() * kForward);
}

void Pipeline::RunJobs() {
  if (const Camera* main = Camera::Main()) device_.SetView(main->GetView(), Variant::Plain);
  // The list is emptied before the jobs run, so a second call in the same frame, as after a buffer
  // was read back, doesn't dispatch them again.
  for (const ComputeJob& job : std::exchange(contents_.jobs, {})) device_.Dispatch(job);
}

void Pipeline::DrawTextureCameras(std::span<Camera* const> cameras) {
  for (const RenderRequest& request : std::exchange(contents_.requests, {})) {
    if (!request.target) continue;
    device_.SetTarget(request.target, request.target->Depth().get());
    DrawView(request.view);
  }
  for (const Camera* camera : cameras) {
    if (!camera->targetTexture) continue;
    device_.SetTarget(camera->targetTexture.get(), camera->targetTexture->Depth().get());
    DrawCamera(*camera, camera->targetTexture->Size());
  }
}

void Pipeline::DrawWindowCameras(std::span<Camera* const> cameras, bool keepDepth) {
  device_.SetTarget(&scene_, scene_.Depth().get(), quality_.samples);
  // Shallow water may show a little of what lies behind it, even where nothing does.
  device_.Clear(Camera::Main() ? Air().deepWater : Color{0, 0, 0, 1});
  for (const Camera* camera : cameras) {
    if (!camera->targetTexture) DrawCamera(*camera, scene_.Size());
  }
  if (quality_.samples > 1) device_.Resolve(scene_, keepDepth ? scene_.Depth().get() : nullptr);
}

void Pipeline::DrawCamera(const Camera& camera, IVec2 targetSize) {
  // The viewport is a share of the target: (0.5, 0, 0.5, 1) on 1920 by 1080 gives a corner at
  // (960, 0) and a size of 960 by 1080. The size is kept at 1 or more, so a tiny viewport can't
  // round to nothing.
  const Vec4 pixels = glm::round(camera.viewport * Vec4(targetSize, targetSize));
  const IVec2 size = glm::max(IVec2(pixels.z, pixels.w), 1);
  device_.SetViewport(IVec2(pixels), size);
  DrawView({camera, camera.GetTransform().Position(), camera.GetTransform().Rotation(), size});
}

Atmosphere Pipeline::Air() const {
  return contents_.environments.empty() ? Atmosphere() : *contents_.environments.back();
}

Variant Pipeline::VariantFor(const Lens& lens) const {
  if (!lens.lit) return Variant::Unlit;
  // A level without a still shadow map, as "Low" is, draws lit views with the simple variant.
  return quality_.stillShadowSize > 0 ? Variant::Plain : Variant::Simple;
}

void Pipeline::DrawView(const View& view) {
  const Lens& lens = view.lens;
  pass_.Begin(view, quality_.pixelError, quality_.detailReach);
  std::vector<Walls> walls;
  if (!lens.orthographic) {
    for (const Enclosure* enclosure : contents_.enclosures)
      walls.push_back(enclosure->SeenFrom(view.position));
  }
  for (const MeshInstance& instance : instances_) {
    const auto hides = [&](const Walls& one) { return one.Hide(instance.bounds); };
    // Without walls each instance goes to the pass untested. With them, the view test comes first
    // and spares unseen instances the test against every enclosure; one enclosure that hides an
    // instance is enough to drop it.
    if (walls.empty() || (view.Sees(instance.bounds) && std::ranges::none_of(walls, hides)))
      pass_.Add(instance);
  }
  pass_.Sort();
  RenderQueue queue(view);
  for (Drawable* drawable : contents_.drawables) {
    if (lens.cullingMask.Contains(drawable->Owner().Layer()))
      Guarded(drawable, [&] { drawable->Submit(queue); });
  }
  // False sorts before true and distances are negated, so entries run from far to near with those
  // on top last: distances 5 and 20 and an on-top 8 are drawn as 20, 5, 8.
  std::ranges::stable_sort(queue.entries, {}, [](const auto& e) { return std::pair(e.onTop, -e.distance); });

  // A camera that only adds flat things on top leaves the depth of the one below it, for depth of field.
  if (lens.background != Background::Nothing || !pass_.IsEmpty()) {
    device_.Clear(lens.background == Background::Color ? std::optional(lens.backgroundColor) : std::nullopt);
  }
  Air().Publish(device_.frame, view.position);
  PublishNearestGround(view.position);
  device_.SetView(view, VariantFor(lens));

  pass_.DrawThrough(Shader::Queue::Opaque);
  for (const IndirectDraw& draw : contents_.indirectDraws) {
    if (lens.cullingMask.Contains(draw.layer) && view.Sees(draw.bounds)) device_.DrawIndirect(draw);
  }
  pass_.DrawThrough(Shader::Queue::Water);
  if (lens.background == Background::Sky) DrawSky(view);
  // The same condition under which the clear above was skipped. The depth then still belongs to
  // the camera below, so flat entries are drawn with the flag of those on top.
  const bool keptDepth = lens.background == Background::Nothing && pass_.IsEmpty();
  for (const RenderQueue::Entry& entry : queue.entries) {
    // Transparent meshes and flat entries are woven together by distance: meshes beyond an entry
    // are drawn before it, nearer ones after it. The -1 of an on-top entry lets all remaining
    // meshes go first.
    pass_.DrawThrough(Shader::Queue::Transparent, entry.onTop ? -1 : entry.distance);
    device_.DrawBatch(*entry.batch, ClipMatrix(view) * entry.matrix, entry.onTop || keptDepth);
  }
  pass_.DrawThrough(Shader::Queue::Transparent);
}

void Pipeline::PublishNearestGround(Vec3 eye) {
  // Without a terrain, all water is deep.
  device_.frame.SetTexture("_GroundHeights", nullptr);
  // These defaults must be set before the terrain publishes its own, or they would overwrite them.
  device_.frame.SetFloat("_GroundLevel", -1000);
  const auto nearest = std::ranges::min_element(contents_.terrains, {}, [&](const Terrain* terrain) {
    return glm::distance(terrain->GetTransform().Position(), eye);
  });
  if (nearest != contents_.terrains.end()) (*nearest)->PublishHeights(device_.frame);
}

void Pipeline::DrawSky(const View& view) {
  // The sky depends on where the camera looks, not where it stands. Placing the view at the origin
  // makes the inverted matrix yield plain directions, whatever the camera's position.
  const View atOrigin({.fieldOfView = view.lens.fieldOfView, .nearClip = 1, .farClip = 2}, Vec3(0),
                      view.rotation, view.size);
  sky_.SetMatrix("_ClipToDirection", glm::inverse(ClipMatrix(atOrigin)));
  device_.DrawFullScreen(sky_);
}

void Pipeline::DrawOverlay(const Batch& batch, IVec2 windowSize) {
  device_.SetWindowTarget(windowSize);
  const Vec2 size(windowSize);
  device_.DrawBatch(batch, glm::orthoLH_NO(0.f, size.x, size.y, 0.f, -1e4f, 1e4f), true);
}

// Borrows the mesh pass and the device's target, so it must not run while DrawView is filling or
// drawing the pass, for example from Drawable::Submit.
void Pipeline::DrawPortrait(const SceneObject& subject, RenderTexture& target, Quat angle) {
  std::vector<MeshInstance> instances;
  for (MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
    if (renderer->Enabled()) renderer->CollectMeshes(instances);
  }
  device_.SetTarget(&target, target.Depth().get());
  // Cleared before the early return, so a subject without meshes leaves a transparent picture
  // rather than an old one.
  device_.Clear(Color{1, 1, 1, 0});
  if (instances.empty()) return;

  const View view = Framing(instances, subject.GetTransform().Rotation() * angle, target.Size());
  // The portrait puts its own air and light into the frame values. They are saved here and
  // restored at the end, because the frame around it may still need them.
  const ShaderProperties outside = device_.frame;
  Atmosphere{.shadeColor{0.74f, 0.76f, 0.92f}, .hazeStart = 1e9f}.Publish(device_.frame, view.position);
  // Turned with the view, so the light falls from the same side of the picture at any angle.
  device_.frame.SetVector("_LightDirection", view.rotation * glm::normalize(Vec3(0.5f, -0.7f, 0.6f)));
  shadows_.Publish(false);
  device_.SetView(view, VariantFor(view.lens));
  pass_.Begin(view, 0, INFINITY);
  for (const MeshInstance& instance : instances) pass_.Add(instance);
  pass_.Sort();
  // The transparent queue is the last, so this one call draws opaque things and water as well.
  pass_.DrawThrough(Shader::Queue::Transparent);
  device_.frame = outside;
}

}  // namespace Engine
