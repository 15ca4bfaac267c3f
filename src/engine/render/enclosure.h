#pragma once

#include <array>
#include <vector>

#include "engine/geometry/bounds.h"
#include "engine/scene/component.h"

namespace Engine {

/// A box of opaque walls along the world's axes, as one eye sees it.
class Walls {
 public:
  /// `doorways` are points on the box; each is the middle of a square opening `doorwaySize` across.
  Walls(const Bounds& box, const std::vector<Vec3>& doorways, float doorwaySize, Vec3 eye);

  /// True only when no part of `bounds` can be seen.
  bool Hide(const Bounds& bounds) const;

 private:
  /// The inward normals of the four planes through the eye and the edges of a doorway.
  using Opening = std::array<Vec3, 4>;

  bool ShowsThrough(const Opening& opening, const Bounds& bounds) const;
  bool AreBefore(Vec3 point) const;
  bool AreBefore(const Bounds& bounds) const;

  Bounds box_;
  Vec3 eye_;
  bool eyeIsInside_;
  std::vector<Opening> openings_;
};

/// Spares the drawing of what the walls of a room hide: its contents and what is behind it from outside, the
/// rest of the world from inside. The box should run through the middle of the walls, and turns with nothing.
class Enclosure : public Component {
 public:
  static void Describe(Type<Enclosure>& type);

  Walls SeenFrom(Vec3 eye) const;

  Vec3 center{0};
  Vec3 size{1};
  std::vector<Vec3> doorways;  ///< From the object, like `center`.
  float doorwaySize = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
