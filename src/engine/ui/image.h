#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Engine {

class Texture;

/// A sprite, a texture, or with neither a rounded box. Lengths are in the canvas's units.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);
  void Paint(Painter& painter, const Rect& rect) override;
  bool IsHit(const Rect& rect, Vec2 point) const override;

  Sprite sprite;
  std::shared_ptr<Texture> texture;

  float radius = 0;  ///< Of the corners; no more than makes it round.
  float stroke = 0;  ///< Makes it a hollow frame or ring of this width.
  float arc = 360;   ///< Shows only this many degrees, counter-clockwise from the right.
  float softness = 0;
  Color shade;  ///< Multiplies the colour towards the bottom.
  float outline = 0;
  Color outlineColor;
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -6};
  float shadowSoftness = 0;
};

}  // namespace Engine
