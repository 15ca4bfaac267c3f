/*
 * Keeps the GL objects that stand for meshes, textures and buffers, keyed by the address of the
 * original. Each Of goes through EntryOf, which finds or renews the entry, and then makes or
 * updates what is out of date. Simplify can fill in the levels of many meshes beforehand, so that
 * Of need not make them one by one. The GL context has to be current wherever objects are made or
 * freed, the destructor included.
 */
#include "engine/render/gl/resources.h"

#include <utility>

#include "engine/render/gpu_buffer.h"
#include "engine/render/mesh_preparer.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

void Free(Resources::Entry& entry) {
  glDeleteTextures(1, &entry.texture);
  glDeleteBuffers(1, &entry.buffer);
  glDeleteBuffers(1, &entry.indexBuffer);
  entry = {};
}

GLuint NewBuffer(size_t size, const void* data, GLenum usage) {
  GLuint buffer;
  glGenBuffers(1, &buffer);
  // This target is not part of the vertex array state, so filling an index buffer doesn't disturb
  // the bound vertex array.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), data, usage);
  return buffer;
}

void Upload(const Texture& texture) {
  struct Layout {
    GLint internal;
    GLenum format, type;
  };
  static constexpr Layout kLayouts[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                        {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                        {GL_R16F, GL_RED, GL_FLOAT},
                                        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT},
                                        {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT}};
  const Layout& layout = kLayouts[static_cast<int>(texture.Format())];
  const std::vector<uint8_t>& pixels = texture.Pixels();
  // Rows come without padding. At GL's default of 4, a row of 3 one-byte pixels would be read as 4
  // bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.internal, texture.Size().x, texture.Size().y, 0, layout.format,
               layout.type, pixels.empty() ? nullptr : pixels.data());

  const bool mipmaps = texture.mipmaps && !pixels.empty();
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint filter = texture.smooth && texture.Format() != PixelFormat::Depth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (texture.Format() == PixelFormat::Shadow) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
}

}  // namespace

Resources::~Resources() {
  for (auto& [original, entry] : entries_) Free(entry);
}

Resources::Entry& Resources::EntryOf(const Object& original) {
  Entry& entry = entries_[&original];
  if (!entry.original) {
    Free(entry);  // It may be left from a dead object at the same address.
    entry.original = const_cast<Object*>(&original);
  }
  return entry;
}

void Resources::Simplify(std::vector<const Mesh*> meshes, MeshPreparer& preparer) {
  std::erase_if(meshes, [&](const Mesh* mesh) { return EntryOf(*mesh).levels.has_value(); });
  // std::unique drops only neighbours, so equal pointers must first be brought together: A, B, A
  // becomes A, A, B and then A, B.
  std::ranges::sort(meshes);
  meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
  if (meshes.empty()) return;
  std::vector<MeshLevels> levels = preparer.Take(meshes);
  for (size_t i = 0; i < meshes.size(); ++i) entries_.at(meshes[i]).levels = std::move(levels[i]);
}

const Resources::Entry& Resources::Of(const Mesh& mesh) {
  Entry& entry = EntryOf(mesh);
  if (entry.buffer) return entry;
  const MeshData& data = mesh.Data();
  std::vector<MeshVertex> vertices;
  vertices.reserve(data.positions.size());
  for (size_t i = 0; i < data.positions.size(); ++i) {
    // `at` throws when an attribute has fewer values than there are positions, and does so before
    // any buffer is made.
    vertices.push_back({data.positions[i], data.normals.at(i), data.uvs.at(i), data.colors.at(i)});
  }
  if (!entry.levels) entry.levels.emplace(mesh);
  std::vector<uint32_t>& indices = entry.levels->indices;
  entry.buffer = NewBuffer(vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
  entry.indexBuffer = NewBuffer(indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
  // The GPU has its copy now. Assigning an empty vector gives the memory back, which clear() would
  // keep; `levels` itself stays set, so IsSimplified still holds.
  indices = std::vector<uint32_t>();
  return entry;
}

GLuint Resources::Of(const Texture& texture) {
  Entry& entry = EntryOf(texture);
  if (!entry.texture) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  // Upload works on the bound texture, so the binding comes first. A new entry has size 0 by 0, so
  // a texture with any extent is uploaded on first use even at version 0.
  if (entry.version != texture.Version() || entry.size != texture.Size()) Upload(texture);
  entry.version = texture.Version();
  entry.size = texture.Size();
  return entry.texture;
}

GLuint Resources::Of(const GpuBuffer& buffer) {
  Entry& entry = EntryOf(buffer);
  if (!entry.buffer) entry.buffer = NewBuffer(buffer.ByteSize(), nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_COPY_WRITE_BUFFER, entry.buffer);
  if (const auto counter = std::exchange(buffer.pendingCounter_, std::nullopt)) {
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, buffer.HeaderSize(), &*counter);
  }
  // Taking the data out makes each write happen once. It is clipped to the room after the counter:
  // an Append buffer of 10 records of 16 bytes has 164 bytes, so at most 160 are written.
  if (const auto data = std::exchange(buffer.pendingData_, {}); !data.empty()) {
    glBufferSubData(GL_COPY_WRITE_BUFFER, buffer.HeaderSize(),
                    std::min(data.size(), buffer.ByteSize() - buffer.HeaderSize()), data.data());
  }
  return entry.buffer;
}

// Looks up with find, so that asking adds no entry. The check of `original` rejects levels left by
// a dead object at the same address.
bool Resources::IsSimplified(const Mesh& mesh) const {
  const auto entry = entries_.find(&mesh);
  return entry != entries_.end() && entry->second.original && entry->second.levels;
}

void Resources::FreeOrphans() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const bool orphan = !entry->second.original;
    // An entry holds bare GL names, which erasing alone would not delete.
    if (orphan) Free(entry->second);
    entry = orphan ? entries_.erase(entry) : std::next(entry);
  }
}

}  // namespace Engine
