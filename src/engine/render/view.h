#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/pose.h"
#include "engine/geometry/bounds.h"
#include "engine/scene/layers.h"

namespace Engine {

/// What fills a camera's picture before its objects are drawn.
enum class Background { Sky, Color, Nothing };

/// How a camera sees.
struct Lens {
  float fieldOfView = 60;  ///< From top to bottom.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the picture, in units.
  float nearClip = 0.3f;
  float farClip = 2000;
  LayerMask cullingMask = LayerMask::Everything();
  Background background = Background::Sky;
  Color backgroundColor{0, 0, 0, 0};
  bool lit = true;  ///< Off, it sees the surfaces' own colours, without light or haze.

  Mat4 Projection(float aspect) const;
};

/// A lens at a place, with the picture it makes.
class View {
 public:
  View(const Lens& lens, Vec3 position, Quat rotation, IVec2 size);

  bool Sees(const Bounds& bounds) const;
  /// Whether the shadow that the box casts away from it, along `light`, may fall anywhere in the picture.
  bool MaySeeShadowOf(const Bounds& bounds, Vec3 light) const;
  /// How many pixels one unit covers at this distance.
  float PixelsPerUnit(float distance) const {
    return lens.orthographic ? pixelScale_ : pixelScale_ / std::max(distance, lens.nearClip);
  }

  Lens lens;
  Vec3 position;
  Quat rotation;
  IVec2 size;
  Mat4 viewProjection;

 private:
  std::array<Vec4, 6> planes_;
  float pixelScale_;
};

}  // namespace Engine
