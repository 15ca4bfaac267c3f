/*
 * Collects what the world wants drawn and passes it to a pipeline that is created on first need.
 * The constructor hooks into three phases: Events drops leftovers of the last frame, Draw renders
 * the world and Overlay puts the flat triangles on top. Captures and portraits go through the same
 * pipeline, so they too open the window if it isn't open yet.
 */
#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/environment.h"
#include "engine/render/picture.h"
#include "engine/render/pipeline.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

Quat SceneContents::SunRotation() const {
  return environments.empty() ? FromEuler({50, 40, 0}) : environments.back()->GetTransform().Rotation();
}

ENGINE_TYPE(Renderer);

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("Quality", &Renderer::Quality, &Renderer::SetQuality)
      .Property("RenderScale", &Renderer::RenderScale, &Renderer::SetRenderScale)
      .Property("SceneSize", &Renderer::SceneSize)
      .Property("DrawCalls", [](Renderer& self) { return self.stats_.drawCalls; })
      .Property("Triangles", [](Renderer& self) { return self.stats_.triangles; })
      .Property("ResourceCount", &Renderer::ResourceCount)
      .Operation("Screenshot", &Renderer::Screenshot);
}

Renderer::Renderer() : window_(World::Current().Get<Window>()), overlayBatch_(std::make_unique<Batch>()) {
  globals_.SetVector("_SunDirection", contents_.SunRotation() * kForward);
  World& world = World::Current();
  world.At(Phase::Events).Add(this, &Renderer::BeginFrame);
  world.At(Phase::Draw).Add(this, [this] {
    stats_ = {};
    GetPipeline().DrawFrame(kQualityLevels[quality_], SceneSize(), window_.Size());
  });
  world.At(Phase::Overlay).Add(this, &Renderer::DrawOverlays);
}

// Defined here because the header only declares Batch and Pipeline, and destroying them needs the
// full types.
Renderer::~Renderer() = default;

Pipeline& Renderer::GetPipeline() {
  if (!pipeline_) {
    window_.Open();
    pipeline_ = std::make_unique<Pipeline>(contents_, preparer_, globals_, stats_);
  }
  return *pipeline_;
}

void Renderer::Prepare(const std::shared_ptr<const Mesh>& mesh) {
  // A renderer that is switched on again, or another one with the same mesh, finds it ready.
  if (pipeline_ && mesh && !pipeline_->GetDevice().resources.IsSimplified(*mesh)) {
    preparer_.Prepare(mesh);
  }
}

void Renderer::BeginFrame() {
  // Jobs are still here only if the last frame wasn't drawn.
  contents_.jobs.clear();
  contents_.indirectDraws.clear();
}

void Renderer::SetQuality(int index) {
  quality_ = std::clamp(index, 0, static_cast<int>(kQualityLevels.size()) - 1);
}

void Renderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.1f, 1.0f); }

IVec2 Renderer::SceneSize() const {
  // Rounded down but never to zero: a width of 1365 at scale 0.5 gives 682, and an empty window
  // gives 1.
  return glm::max(IVec2(glm::floor(Vec2(window_.RenderSize()) * renderScale_)), 1);
}

void Renderer::AddOverlay(Object* owner, int order, std::function<void(Batch&)> fill) {
  // Inserted behind overlays of equal order, so those are drawn in the order they were added.
  overlays_.insert(std::ranges::upper_bound(overlays_, order, {}, &Overlay::order),
                   {owner, order, std::move(fill)});
}

void Renderer::DrawOverlays() {
  std::erase_if(overlays_, [](const Overlay& overlay) { return !overlay.owner; });
  overlayBatch_->Clear();
  // Loops over a copy, because a fill may add overlays and so move the list. The owner is tested
  // again, as an earlier fill may have destroyed it.
  for (const Overlay& overlay : std::vector(overlays_)) {
    if (overlay.owner) Guarded(overlay.owner, [&] { overlay.fill(*overlayBatch_); });
  }
  GetPipeline().DrawOverlay(*overlayBatch_, window_.Size());
  // Read after the overlays are drawn, so a capture includes them.
  if (capture_) *capture_ = GetPipeline().GetDevice().ReadTarget();
}

void Renderer::AddFeature(const std::shared_ptr<RendererFeature>& feature) {
  const auto isSame = [&](const auto& known) { return known.lock() == feature; };
  // Adding a known feature again does nothing, so Create runs once for each entry.
  if (!feature || std::ranges::any_of(contents_.features, isSame)) return;
  contents_.features.push_back(feature);
  feature->Create();
}

void Renderer::Dispatch(std::shared_ptr<ComputeProgram> program, int kernel, int groups) {
  contents_.jobs.push_back({std::move(program), kernel, groups});
}

void Renderer::DrawIndirect(IndirectDraw draw) { contents_.indirectDraws.push_back(std::move(draw)); }

void Renderer::DrawPortrait(const SceneObject& subject, RenderTexture& target, Quat angle) {
  GetPipeline().DrawPortrait(subject, target, angle);
}

Bitmap Renderer::Capture() {
  GetPipeline();
  Bitmap image;
  capture_ = &image;
  World::Current().Draw();
  // The pointer leads to a local image, so it must be cleared before returning, or the next
  // overlay phase would write to it.
  capture_ = nullptr;
  return image;
}

Bitmap Renderer::ReadBack(const RenderTexture& texture) {
  Device& device = GetPipeline().GetDevice();
  device.SetTarget(&texture, nullptr);
  return device.ReadTarget();
}

std::vector<uint32_t> Renderer::ReadBack(const GpuBuffer& buffer) {
  // Runs the waiting kernels first, so the buffer holds their results. They are used up by this
  // and won't run again when the frame is drawn.
  GetPipeline().RunJobs();
  return GetPipeline().GetDevice().Read(buffer);
}

void Renderer::Finish() { GetPipeline().GetDevice().Finish(); }

int Renderer::ResourceCount() const { return pipeline_ ? pipeline_->GetDevice().resources.Count() : 0; }

const Material& Renderer::PlainMaterial(std::string_view shader) {
  // The lookup works on the view itself; a string is made only for a new entry. Materials are held
  // by pointer, so returned references stay valid as the map grows.
  auto known = plainMaterials_.find(shader);
  if (known == plainMaterials_.end()) {
    known = plainMaterials_.emplace(shader, std::make_unique<Material>(shader)).first;
  }
  return *known->second;
}

const Texture& Renderer::Dot() {
  if (!dot_) {
    auto dot = std::make_unique<Picture>();
    dot->SetSize({64, 64});
    // The picture is 2 units high, so 64 pixels give 32 to a unit: the disc's radius is about 29.4
    // pixels, which leaves some 2.6 clear at each side.
    dot->figures.push_back({.radius = Vec2(0.92f)});
    dot_ = std::move(dot);
  }
  return *dot_;
}

}  // namespace Engine
