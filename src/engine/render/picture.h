#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// One shape of a picture, whose height runs from -1 to 1 with y up. Content names its kind and place in
/// one: `{ star = { 0, 0.2 }, radius = 0.7 }`, `{ line = { { -1, 0 }, { 1, 0 } }, width = 0.1 }`.
struct Figure {
  enum class Kind { Circle, Box, Star, Heart, Polygon, Line };

  static void Describe(Type<Figure>& type);

  Kind kind = Kind::Circle;
  Vec2 at{0};
  std::vector<Vec2> points;  ///< Of a polygon or line.
  Vec2 radius{0.5f};         ///< Half its width and height.
  int tips = 5;              ///< Of a star.
  float inner = 0.5f;        ///< A star's inner radius, as a share of the outer.
  int smooth = 0;            ///< Bends a line or polygon into a curve, the more the finer.
  float round = 0;           ///< Of its corners.
  float rotation = 0;        ///< Anticlockwise.
  float width = 0;           ///< Of a line; any other figure becomes a hollow outline this wide.
  float soft = 0;            ///< How far its edge fades inwards.
  Color color;
  std::optional<Color> top;  ///< The colour fades to this one upwards.
  bool mirror = false;       ///< Paints it again, mirrored in x.
  bool erase = false;        ///< Cuts it out of what lies below.
  bool inside = false;       ///< Paints only over what lies below.
};

/// A texture painted from figures, the first at the bottom, when it is first drawn.
class Picture : public Texture {
 public:
  static void Describe(Type<Picture>& type);

  Picture();
  void SetSize(IVec2 size) { size_ = glm::clamp(size, 1, 2048); }
  const std::vector<uint8_t>& Pixels() const override;

  std::vector<Figure> figures;
  float border = 0;  ///< The width of a rim around the whole, as stickers have.
  Color borderColor;
};

}  // namespace Engine
