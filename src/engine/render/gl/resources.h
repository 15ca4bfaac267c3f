#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <unordered_map>

#include "engine/render/mesh_levels.h"

namespace Engine {

class GpuBuffer;
class MeshPreparer;
class Texture;

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec4 color;
};

/// The GPU's copies of meshes, textures and buffers: made when first asked for, freed after the original.
class Resources {
 public:
  struct Entry {
    Ref<Object> original;
    GLuint texture = 0;
    GLuint buffer = 0;
    GLuint indexBuffer = 0;
    uint32_t version = 0;
    IVec2 size{0};
    std::optional<MeshLevels> levels;
  };

  ~Resources();

  const Entry& Of(const Mesh& mesh);
  /// Leaves it bound to the active texture unit.
  GLuint Of(const Texture& texture);
  /// Carries out the writes that wait in it.
  GLuint Of(const GpuBuffer& buffer);

  /// Makes the levels of detail of many meshes at once. Otherwise each gets its own when it is first drawn.
  void Simplify(std::vector<const Mesh*> meshes, MeshPreparer& preparer);
  void FreeOrphans();
  /// Whether it has its levels of detail.
  bool IsSimplified(const Mesh& mesh) const;
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  Entry& EntryOf(const Object& original);

  std::unordered_map<const Object*, Entry> entries_;
};

}  // namespace Engine
