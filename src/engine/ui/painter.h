#pragma once

#include <memory>
#include <string_view>

#include "engine/base/rect.h"
#include "engine/render/batch.h"
#include "engine/ui/fonts.h"

namespace Engine {

class SceneObject;

/// Turns a canvas into triangles. Shapes and glyphs share a shader and a texture, so only pictures and masks
/// start another draw call. Graphics paint in their own object's space.
class Painter {
 public:
  struct BoxStyle {
    Color color{};
    Color shade{};  ///< Multiplies the colour at the bottom.
    float radius = 0;
    float stroke = 0;
    float softness = 0;
    float arc = 360;
    float angle = 0;
  };

  struct GlyphStyle {
    float size = 1;  ///< Of an em.
    Color color{};
    float weight = 0;  ///< Ems added all round.
    bool italic = false;
  };

  /// With a screen size it paints an overlay, without one in the world. `state` names the shader and the
  /// glyphs.
  Painter(Batch& batch, const BatchState& state, std::optional<Vec2> screenSize);

  /// The object's graphics, then its active children's, up to another canvas.
  void PaintTree(const SceneObject& object);

  void Box(const Rect& rect, const BoxStyle& style);
  /// With round ends.
  void Line(Vec2 from, Vec2 to, float width, Color color);
  void Picture(const Rect& rect, const Texture& texture, Color color, float radius);
  void Draw(Glyph glyph, Vec2 origin, const GlyphStyle& style);
  /// Plain bold text.
  void Label(std::string_view text, Vec2 center, float size, Color color);

  /// Pixels to a unit of the object being painted.
  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  enum class Mode { Box, Glyph, Picture };

  void AddBox(const Rect& rect, const BoxStyle& style, Mode mode, const BatchState& state);
  BatchVertex Vertex(Vec2 position, Vec2 uv, Color color) const;
  void Clip(const Rect& pixels);

  Batch& batch_;
  BatchState state_;
  std::optional<Vec2> screenSize_;
  Mat4 toWorld_{1};
  float pixelsPerUnit_ = 1;
  float alpha_ = 1;
};

}  // namespace Engine
