#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

class Material;
class Texture;

struct BatchVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color;
  Vec4 data0{0};  ///< For the shader to use as it likes.
  Vec4 data1{0};
};

/// What triangles are drawn with. Its material and texture must last until the frame is drawn.
struct BatchState {
  const Material* material = nullptr;  ///< Its shader includes "lib/batch.glsl". Null: texture times colour.
  const Texture* texture = nullptr;    ///< "_MainTex". Null: the material's, or white.
  std::optional<Vec4> scissor;         ///< In an overlay: left, top, right, bottom in pixels.

  bool operator==(const BatchState&) const = default;
};

/// Triangles made anew for each drawn frame, and drawn in order. Neighbours of equal state share a call.
class Batch {
 public:
  struct Run {
    BatchState state;
    size_t firstIndex;
    size_t indexCount;
  };

  /// `indices` count from the first of these vertices.
  void Add(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices, const BatchState& state);
  /// Corners in order around the quad.
  void AddQuad(const std::array<BatchVertex, 4>& corners, const BatchState& state);
  void Clear();

  bool IsEmpty() const { return runs_.empty(); }
  const std::vector<BatchVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Run>& Runs() const { return runs_; }

 private:
  std::vector<BatchVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Run> runs_;
};

}  // namespace Engine
