/*
 * Carries out the renderer's drawing with OpenGL and tracks the state that later calls depend on.
 * A target is set first, then a viewport and view; Use picks the program and fixed state for a
 * material, and a draw follows. Data set in `frame` has to be there before Use, which passes it to
 * the program. Count ends each draw, keeping the statistics and the knowledge of whether depth is
 * still clear.
 */
#include "engine/render/gl/device.h"

#include <cstring>
#include <utility>

#include "engine/render/gpu_buffer.h"

namespace Engine {
namespace {

/// Describes float attributes that lie one after another, from `location` on.
void DescribeAttributes(GLuint binding, GLuint location, std::initializer_list<int> sizes) {
  GLuint offset = 0;
  for (const int size : sizes) {
    glEnableVertexAttribArray(location);
    glVertexAttribFormat(location, size, GL_FLOAT, GL_FALSE, offset);
    glVertexAttribBinding(location++, binding);
    offset += size * sizeof(float);
  }
}

template <class T>
void Stream(GLuint buffer, std::span<const T> items) {
  // This binding point isn't part of a vertex layout, so filling an index buffer here can't change
  // the layout that is bound.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
  glBufferData(GL_COPY_WRITE_BUFFER, items.size_bytes(), items.data(), GL_STREAM_DRAW);
}

bool DrawsInSoftware() {
  return std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe") != nullptr;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }
// NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into a buffer as a pointer.
const void* IndexOffset(size_t index) { return reinterpret_cast<const void*>(index * sizeof(uint32_t)); }

}  // namespace

// Negating y puts the top of the picture in row 0 of a texture. It also reverses the winding of
// triangles on screen, which the glFrontFace calls must agree with.
Mat4 ClipMatrix(const View& view) { return Pose{.scale = {1, -1, 1}}.Matrix() * view.viewProjection; }

// Needs a current GL context, already for the initializer that asks for the driver's name.
// `globals` and `stats` are kept by reference and must outlive the device.
Device::Device(const ShaderProperties& globals, RenderStats& stats)
    : globals_(globals), stats_(stats), inSoftware_(DrawsInSoftware()) {
  white_.SetPixels({1, 1}, PixelFormat::Rgba, {255, 255, 255, 255});
  for (GLuint* id : {&meshLayout_, &batchLayout_, &emptyLayout_}) glGenVertexArrays(1, id);
  for (GLuint* id : {&instanceBuffer_, &batchVertices_, &batchIndices_}) glGenBuffers(1, id);
  for (GLuint* id : {&framebuffer_, &sampledFramebuffer_}) glGenFramebuffers(1, id);
  for (GLuint* id : {&sampledColor_, &sampledDepth_}) glGenRenderbuffers(1, id);
  DescribeVertices();
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Device::~Device() {
  for (GLuint* id : {&meshLayout_, &batchLayout_, &emptyLayout_}) glDeleteVertexArrays(1, id);
  for (GLuint* id : {&instanceBuffer_, &batchVertices_, &batchIndices_}) glDeleteBuffers(1, id);
  for (GLuint* id : {&framebuffer_, &sampledFramebuffer_}) glDeleteFramebuffers(1, id);
  for (GLuint* id : {&sampledColor_, &sampledDepth_}) glDeleteRenderbuffers(1, id);
}

void Device::DescribeVertices() {
  glBindVertexArray(meshLayout_);
  // Vertices take locations 0 to 3 at bytes 0, 12, 24 and 32. Instances take 4 to 7: three matrix
  // rows and the tint, in the order of InstanceData.
  DescribeAttributes(0, 0, {3, 3, 2, 4});
  DescribeAttributes(1, 4, {4, 4, 4, 4});
  // Advances the second binding once per instance instead of once per vertex.
  glVertexBindingDivisor(1, 1);
  glBindVertexArray(batchLayout_);
  DescribeAttributes(0, 0, {3, 2, 4, 4, 4});
  // The layout remembers both buffers, so DrawBatch can refill them and bind nothing but the
  // layout. Mesh buffers differ, so DrawMesh binds them each time.
  glBindVertexBuffer(0, batchVertices_, 0, sizeof(BatchVertex));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIndices_);
}

// One framebuffer serves all textures, so each call replaces both attachments; a null texture
// detaches the old one. `role` lets Resolve and Show change only the drawing or the reading side.
void Device::Attach(GLenum role, const Texture* color, const Texture* depth) {
  depthIsClear_ = false;
  glBindFramebuffer(role, framebuffer_);
  glFramebufferTexture2D(role, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color ? resources.Of(*color) : 0, 0);
  glFramebufferTexture2D(role, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth ? resources.Of(*depth) : 0, 0);
}

void Device::SetTarget(const Texture* color, const Texture* depth, int samples) {
  // One of the two must be given, as the size comes from it. It is stored before SetViewport,
  // which compares against it.
  targetSize_ = (color ? color : depth)->Size();
  targetIsWindow_ = false;
  SetViewport({0, 0}, targetSize_);
  if (samples <= 1) return Attach(GL_FRAMEBUFFER, color, depth);

  glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_);
  depthIsClear_ = false;
  // The multisampled storage is kept while the size stays the same, sparing an allocation on each
  // frame.
  if (std::exchange(sampledSize_, targetSize_) == targetSize_) return;
  const auto allocate = [&](GLuint storage, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, targetSize_.x, targetSize_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  };
  allocate(sampledColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  allocate(sampledDepth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Device::Resolve(const Texture& color, const Texture* depth) {
  const IVec2 size = color.Size();
  // A blit obeys the scissor, so the limits of the last camera's viewport have to go first.
  SetViewport({0, 0}, size);
  Attach(GL_DRAW_FRAMEBUFFER, &color, depth);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                    GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

void Device::SetWindowTarget(IVec2 size) {
  targetSize_ = size;
  targetIsWindow_ = true;
  depthIsClear_ = false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SetViewport({0, 0}, size);
}

void Device::SetViewport(IVec2 corner, IVec2 size) {
  glViewport(corner.x, corner.y, size.x, size.y);
  // glClear ignores the viewport but obeys the scissor, so a camera covering half the target needs
  // both to leave the other half alone.
  glScissor(corner.x, corner.y, size.x, size.y);
  confined_ = size != targetSize_;
  Switch(GL_SCISSOR_TEST, confined_);
}

void Device::Confine(IVec2 corner, IVec2 size) {
  glScissor(corner.x, corner.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  confined_ = true;
}

void Device::Clear(std::optional<Color> color) {
  // A camera that follows another's clear of the whole target, with nothing drawn between, would only
  // clear the same depth again: each clear touches every pixel.
  if (!color && depthIsClear_) return;
  // glClear leaves depth alone while its mask is off, as a shader that doesn't write depth may
  // have left it.
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
  ++stats_.clears;
  // A confined clear leaves old depth elsewhere, so the next camera can't skip its own.
  depthIsClear_ = !confined_;
}

void Device::SetView(const View& view, Variant variant) {
  variant_ = variant;
  frame.SetMatrix("_ViewProjection", ClipMatrix(view));
  frame.SetVector("_CameraPosition", view.position);
  frame.SetVector("_CameraForward", view.rotation * kForward);
  frame.SetFloat("_NearClip", view.lens.nearClip);
}

void Device::SetState(const Shader& shader) {
  Switch(GL_BLEND, shader.blend != Shader::Blend::None);
  // Alpha adds up as coverage in every mode: 0.5 drawn over 0.5 gives 0.75.
  glBlendFuncSeparate(shader.blend == Shader::Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      shader.blend == Shader::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, shader.depth != Shader::Depth::Off);
  glDepthMask(shader.depth == Shader::Depth::Write);
  Switch(GL_CULL_FACE, !shader.twoSided);
  // Shadows are cast by the sides that face away from the sun, where their flaws can't be seen.
  glCullFace(variant_ == Variant::ShadowPass ? GL_FRONT : GL_BACK);
}

bool Device::Use(const Material& material, const Texture* mainTexture, bool far) {
  const Shader& shader = far && !material.GetShader().farShader.empty()
                             ? Shader::Find(material.GetShader().farShader)
                             : material.GetShader();
  const bool varies = variant_ == Variant::ShadowPass || shader.hasVariants;
  // Shaders without variants share the plain program across views instead of building one for
  // each.
  const Variant variant = varies ? variant_ : Variant::Plain;
  // A shadow needs only the vertex stage, so one program casts those of all meshes.
  const Shader& code = variant == Variant::ShadowPass && shader.drawsMeshes ? Shader::Find("toon") : shader;
  // Built at first use and keyed by the shader's address. A broken program stays in the map too,
  // so it isn't built again on each draw.
  const Program& program =
      programs_.try_emplace({&code, static_cast<int>(variant)}, code, variant).first->second;
  if (!program.IsValid()) return false;
  program.Use(resources, {&material, &frame, &globals_}, white_, mainTexture);
  // Takes the material's own shader, not `code`: a shadow drawn with the shared program still
  // keeps its own sidedness and depth rules.
  SetState(shader);
  return true;
}

void Device::SetInstances(std::span<const InstanceData> instances) { Stream(instanceBuffer_, instances); }

void Device::Count(size_t indices) {
  depthIsClear_ = false;
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(indices / 3);
  // The software driver sets triangles up on this thread, and its own threads idle until it is flushed.
  // A GPU gains nothing by it, and one that draws in tiles would lose much.
  constexpr size_t kPortion = 4000;
  // Draws of 1500 triangles each are flushed at the third, when 4500 are waiting, and the count
  // starts again.
  unsentTriangles_ += indices / 3;
  if (!inSoftware_ || unsentTriangles_ < kPortion) return;
  unsentTriangles_ = 0;
  glFlush();
}

void Device::DrawMesh(const Resources::Entry& mesh, MeshLevels::Range indices, MeshLevels::Range instances,
                      bool mirrored) {
  glBindVertexArray(meshLayout_);
  glBindVertexBuffer(0, mesh.buffer, 0, sizeof(MeshVertex));
  // The first instance is chosen by a byte offset into what SetInstances last uploaded, so that
  // call must come before this one.
  glBindVertexBuffer(1, instanceBuffer_, instances.first * sizeof(InstanceData), sizeof(InstanceData));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  // Mirroring reverses the winding, so without this the wrong sides would be culled.
  glFrontFace(mirrored ? GL_CW : GL_CCW);
  glDrawElementsInstanced(GL_TRIANGLES, indices.count, GL_UNSIGNED_INT, IndexOffset(indices.first),
                          instances.count);
  Count(indices.count * instances.count);
}

void Device::SetScissor(const std::optional<Vec4>& area) {
  confined_ = area.has_value();
  Switch(GL_SCISSOR_TEST, confined_);
  if (!area) return;
  // Edges are left, top, right, bottom. Clamping before the conversion keeps huge values within an
  // int.
  const glm::ivec4 edges(glm::round(glm::clamp(*area, 0.f, 32768.f)));
  // GL counts rows from the bottom: in a window 720 high, edges 10, 20, 110, 70 become corner 10,
  // 650 and size 100 by 50. Crossed edges give an empty area, as GL rejects negative sizes.
  glScissor(edges.x, targetSize_.y - edges.w, std::max(edges.z - edges.x, 0), std::max(edges.w - edges.y, 0));
}

void Device::DrawBatch(const Batch& batch, const Mat4& toClip, bool onTop) {
  if (batch.IsEmpty()) return;
  Stream(batchVertices_, std::span(batch.Vertices()));
  Stream(batchIndices_, std::span(batch.Indices()));
  glBindVertexArray(batchLayout_);
  frame.SetMatrix("_BatchToClip", toClip);
  for (const Batch::Run& run : batch.Runs()) {
    if (!Use(run.state.material ? *run.state.material : sprite_, run.state.texture)) continue;
    // Has to follow Use, which sets culling and the depth test anew for each run.
    glDisable(GL_CULL_FACE);
    if (onTop) glDisable(GL_DEPTH_TEST);
    // The area is converted for a window's bottom-up rows, which doesn't hold for textures, as
    // they are drawn upside down.
    if (targetIsWindow_) SetScissor(run.state.scissor);
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, IndexOffset(run.firstIndex));
    Count(run.indexCount);
  }
}

void Device::DrawIndirect(const IndirectDraw& draw) {
  if (!Use(*draw.material)) return;
  glBindVertexArray(emptyLayout_);
  glBindBuffer(GL_DRAW_INDIRECT_BUFFER, resources.Of(*draw.arguments));
  // DrawMesh may have left the winding reversed.
  glFrontFace(GL_CCW);
  glDrawArraysIndirect(GL_TRIANGLES, nullptr);
  // The number of triangles is known only to the GPU, so the statistics gain a draw call without
  // any, but depth still counts as touched.
  Count(0);
}

void Device::DrawFullScreen(const Material& material, const Texture* picture) {
  // Measured on the target, not on `picture`: 1/1280 and 1/720 for a target of 1280 by 720.
  frame.SetVector("_TexelSize", 1.f / Vec2(targetSize_));
  if (!Use(material, picture)) return;
  glBindVertexArray(emptyLayout_);
  // No vertex data is bound; the shader has to place the three corners by their index.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  Count(3);
}

void Device::Dispatch(const ComputeJob& job) {
  const Shader& shader = job.program->GetShader();
  const Program& program =
      kernels_.try_emplace({&shader, job.kernel}, shader, shader.kernels.at(job.kernel)).first->second;
  if (!program.IsValid()) return;
  program.Use(resources, {job.program.get(), &frame, &globals_}, white_);
  glDispatchCompute(job.groups, 1, 1);
  // Makes what the job wrote visible to later shaders, to the arguments of DrawIndirect and to the
  // mapping in Read.
  glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_COMMAND_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
}

void Device::Show(const Texture& picture, IVec2 windowSize) {
  SetWindowTarget(windowSize);
  Attach(GL_READ_FRAMEBUFFER, &picture, nullptr);
  const IVec2 size = picture.Size();
  // The swapped y bounds turn the picture over, since its first row is the top one and the
  // window's is the bottom one.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, windowSize.y, windowSize.x, 0, GL_COLOR_BUFFER_BIT,
                    size == windowSize ? GL_NEAREST : GL_LINEAR);
  // Lets a later ReadTarget read the window and not the picture.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

Bitmap Device::ReadTarget() {
  const size_t row = static_cast<size_t>(targetSize_.x) * 4, height = targetSize_.y;
  Bitmap image{targetSize_, std::vector<uint8_t>(row * height)};
  uint8_t* pixels = image.pixels.data();
  glReadPixels(0, 0, targetSize_.x, targetSize_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  if (!targetIsWindow_) return image;
  // Window rows arrive bottom up. With an odd height the middle row stays: of 5, rows 0 and 4 and
  // rows 1 and 3 trade places.
  for (size_t y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (height - 1 - y) * row);
  }
  // Blending leaves arbitrary alpha in a window, which would make the saved picture partly
  // transparent.
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) pixels[alpha] = 255;
  return image;
}

std::vector<uint32_t> Device::Read(const GpuBuffer& buffer) {
  std::vector<uint32_t> words(buffer.ByteSize() / sizeof(uint32_t));
  glBindBuffer(GL_COPY_READ_BUFFER, resources.Of(buffer));
  // Mapping for reading waits for the GPU to finish with the buffer. If it fails, the words stay
  // zero.
  if (const void* bytes = glMapBufferRange(GL_COPY_READ_BUFFER, 0, buffer.ByteSize(), GL_MAP_READ_BIT)) {
    std::memcpy(words.data(), bytes, words.size() * sizeof(uint32_t));
    glUnmapBuffer(GL_COPY_READ_BUFFER);
  }
  return words;
}

}  // namespace Engine
