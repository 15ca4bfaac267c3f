/*
 * Grows grass from mesh points with a compute kernel and draws the result indirectly, so the
 * blades never pass through the CPU. Enabling copies the shader and material, creates the buffers
 * and hands over the fixed settings. Each late frame then resets the output, updates what moves,
 * dispatches the kernel and draws. The triangle buffer links the two halves: the kernel and the
 * material are both bound to it.
 */
#include "game/world/grass_compute_script.h"

#include "engine/geometry/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_clock.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/world/grass_painter.h"
#include "game/world/shader_interactor.h"

namespace Scripts {

// The buffer's stride must match the struct's layout: 3 + 3 + 2 + 3 floats of 4 bytes make 44. A
// new member has to change the stride, and the kernel's view of the data with it.
static_assert(sizeof(GrassComputeScript::SourceVertex) == GrassComputeScript::SOURCE_VERT_STRIDE);

ENGINE_TYPE(GrassComputeScript);

void GrassComputeScript::Describe(Type<GrassComputeScript>& type) {
  type.Field("grassPainter", &GrassComputeScript::grassPainter)
      .Field("sourceMesh", &GrassComputeScript::sourceMesh)
      .Field("material", &GrassComputeScript::material)
      .Field("computeShader", &GrassComputeScript::computeShader)
      .Field("allowedBladesPerVertex", &GrassComputeScript::allowedBladesPerVertex)
      .Field("allowedSegmentsPerBlade", &GrassComputeScript::allowedSegmentsPerBlade)
      .Field("grassRandomHeight", &GrassComputeScript::grassRandomHeight)
      .Field("bladeRadius", &GrassComputeScript::bladeRadius)
      .Field("bladeForwardAmount", &GrassComputeScript::bladeForwardAmount)
      .Field("bladeCurveAmount", &GrassComputeScript::bladeCurveAmount)
      .Field("bottomWidth", &GrassComputeScript::bottomWidth)
      .Field("windSpeed", &GrassComputeScript::windSpeed)
      .Field("windStrength", &GrassComputeScript::windStrength)
      .Field("affectRadius", &GrassComputeScript::affectRadius)
      .Field("affectStrength", &GrassComputeScript::affectStrength)
      .Field("minFadeDistance", &GrassComputeScript::minFadeDistance)
      .Field("maxFadeDistance", &GrassComputeScript::maxFadeDistance)
      .Field("FadeInEditor", &GrassComputeScript::FadeInEditor)
      .Field("topTint", &GrassComputeScript::topTint)
      .Field("bottomTint", &GrassComputeScript::bottomTint)
      .Field("castShadow", &GrassComputeScript::castShadow)
      .Property("m_Initialized", &GrassComputeScript::m_Initialized);
}

void GrassComputeScript::OnEnable() {
  // Drops whatever an earlier run left and clears m_Initialized, so that each early return below
  // leaves the component idle rather than half set up.
  OnDisable();
  m_MainCamera = Engine::Camera::Main();
  if (!grassPainter || !sourceMesh || !computeShader || !material) return;
  const auto* filter = Owner().Get<MeshRenderer>();
  if (!filter || !filter->mesh) return;
  // The renderer's mesh replaces the assigned one, which only had to be present to get this far.
  sourceMesh = filter->mesh;
  if (sourceMesh->Data().positions.empty()) return;

  // Private copies, because buffers and settings are bound to them and several grass objects may
  // share the same assets.
  m_InstantiatedComputeShader = computeShader->Copy();
  m_InstantiatedMaterial = material->Copy();
  m_IdGrassKernel = m_InstantiatedComputeShader->FindKernel("Main");
  CreateBuffers();
  const int groupSize = m_InstantiatedComputeShader->GroupSize(m_IdGrassKernel);
  // Rounds up so that the last, partly filled group is run too: 100 points in groups of 64 give
  // 163 / 64 = 2, where plain division would give 1 and leave out 36 points.
  m_DispatchSize = (m_SourceVertBuffer->Count() + groupSize - 1) / groupSize;
  // The margin of 1 leaves room for blades, which reach beyond the points they grow from.
  m_LocalBounds = sourceMesh->LocalBounds().Grown(1);
  bounds = TransformBounds(m_LocalBounds);
  SetGrassDataBase();
  // Set last, as OnLateFrame takes it to mean that the copies and buffers exist.
  m_Initialized = true;
}

void GrassComputeScript::OnDisable() {
  m_InstantiatedComputeShader = nullptr;
  m_InstantiatedMaterial = nullptr;
  m_SourceVertBuffer = m_DrawBuffer = m_ArgsBuffer = nullptr;
  m_Initialized = false;
}

void GrassComputeScript::CreateBuffers() {
  const MeshData& mesh = sourceMesh->Data();
  std::vector<SourceVertex> vertices;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // Normals, uvs and colours are read at the position's index, so the mesh must have as many of
    // each as it has positions.
    vertices.push_back({mesh.positions[i], mesh.normals[i], mesh.uvs[i], Vec3(mesh.colors[i])});
  }
  const int count = static_cast<int>(vertices.size());
  // Settings of 0 or less count as 1. Otherwise 0 segments would make the triangle count below
  // negative.
  const int blades = std::max(allowedBladesPerVertex, 1), segments = std::max(allowedSegmentsPerBlade, 1);

  using Kind = GpuBuffer::Kind;
  m_SourceVertBuffer = std::make_shared<GpuBuffer>(Kind::Structured, count, SOURCE_VERT_STRIDE);
  m_SourceVertBuffer->SetData(vertices);
  // Room for the most that can be grown. A blade of 5 segments takes 2 * 5 - 1 = 9 triangles, so 4
  // blades on each of 100 points need 3600. The kernel is given the same limits, and the two must
  // agree.
  m_DrawBuffer = std::make_shared<GpuBuffer>(Kind::Append, count * blades * (2 * segments - 1), DRAW_STRIDE);
  m_DrawBuffer->SetCounter(0);
  m_ArgsBuffer = std::make_shared<GpuBuffer>(Kind::IndirectArguments, 1, INDIRECT_ARGS_STRIDE);

  ComputeProgram& program = *m_InstantiatedComputeShader;
  program.SetBuffer("_SourceVertices", m_SourceVertBuffer);
  program.SetBuffer("_DrawTriangles", m_DrawBuffer);
  program.SetBuffer("_IndirectArgsBuffer", m_ArgsBuffer);
  program.SetInt("_NumSourceVertices", count);
  program.SetInt("_MaxBladesPerVertex", blades);
  program.SetInt("_MaxSegmentsPerBlade", segments);
  m_InstantiatedMaterial->SetBuffer("_DrawTriangles", m_DrawBuffer);
}

void GrassComputeScript::SetGrassDataBase() {
  const auto found = World::Current().FindAll<ShaderInteractor>();
  interactors.assign(found.begin(), found.end());

  ComputeProgram& program = *m_InstantiatedComputeShader;
  // Taken on enabling only, like the world bounds, so an object moved afterwards has to be enabled
  // again for its grass to follow.
  program.SetMatrix("_LocalToWorld", GetTransform().WorldPose().Matrix());
  program.SetFloat("_Time", ShaderClock(Time::Now()));
  program.SetFloat("_GrassRandomHeight", grassRandomHeight);
  program.SetFloat("_WindSpeed", windSpeed);
  program.SetFloat("_WindStrength", windStrength);
  program.SetFloat("_InteractorRadius", affectRadius);
  program.SetFloat("_InteractorStrength", affectStrength);
  program.SetFloat("_BladeRadius", bladeRadius);
  program.SetFloat("_BladeForward", bladeForwardAmount);
  // A negative curve is raised to 0.
  program.SetFloat("_BladeCurve", std::max(bladeCurveAmount, 0.f));
  program.SetFloat("_BottomWidth", bottomWidth);
  program.SetFloat("_MinFadeDist", minFadeDistance);
  program.SetFloat("_MaxFadeDist", maxFadeDistance);
  const ShaderProperties& globals = World::Current().Get<Renderer>().Globals();
  program.SetFloat("_OrthographicCamSize", globals.GetFloat("_OrthographicCamSize"));
  program.SetVector("_OrthographicCamPos", globals.GetVector("_OrthographicCamPos"));
  m_InstantiatedMaterial->SetColor("_TopTint", topTint);
  m_InstantiatedMaterial->SetColor("_BottomTint", bottomTint);
}

void GrassComputeScript::SetGrassDataUpdate() {
  ComputeProgram& program = *m_InstantiatedComputeShader;
  program.SetFloat("_Time", ShaderClock(Time::Now()));
  // Tested before the removal below, so the frame in which the last interactor disappears still
  // sends a length of 0. After that there is nothing left to update.
  if (!interactors.empty()) {
    // Takes out references whose object is gone, since the loop below follows each one without a
    // check.
    std::erase_if(interactors, std::logical_not());
    std::vector<Vec4> positions;
    positions.reserve(interactors.size());
    for (const auto& interactor : interactors)
      positions.emplace_back(interactor->GetTransform().Position(), 0);
    // Has to come before the next call, which moves the positions away.
    program.SetFloat("_InteractorsLength", static_cast<float>(positions.size()));
    program.SetVectorArray("_PositionsMoving", std::move(positions));
  }
  // The camera may stand later in the scene than the grass.
  if (!m_MainCamera) m_MainCamera = Engine::Camera::Main();
  if (m_MainCamera) program.SetVector("_CameraPositionWS", m_MainCamera->GetTransform().Position());
}

Bounds GrassComputeScript::TransformBounds(const Bounds& boundsOS) const {
  return boundsOS.Transformed(GetTransform().WorldPose().Matrix());
}

void GrassComputeScript::OnLateFrame() {
  if (!m_Initialized) return;
  // The kernel appends, so without this the triangles of earlier frames would stay and the buffer
  // would fill up.
  m_DrawBuffer->SetCounter(0);
  // Overwrites what the last frame left in the arguments, as the kernel has this buffer bound too.
  m_ArgsBuffer->SetData(argsBufferReset);
  SetGrassDataUpdate();
  Renderer& renderer = World::Current().Get<Renderer>();
  // Dispatched ahead of the draw, which takes its triangles and arguments from the buffers the
  // kernel fills.
  renderer.Dispatch(m_InstantiatedComputeShader, m_IdGrassKernel, m_DispatchSize);
  renderer.DrawIndirect({m_InstantiatedMaterial, m_ArgsBuffer, bounds, Owner().Layer(), castShadow});
}

}  // namespace Scripts
