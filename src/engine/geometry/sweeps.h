#pragma once

#include "engine/geometry/mesh_data.h"

namespace Engine {

/// The cross-section of a lathe or tube: a circle, perhaps ribbed.
struct Section {
  int sides = 16;
  int ribs = 0;
  float ribDepth = 0.08f;  ///< Share of the radius.
};

struct ProfilePoint {
  Vec2 place;  ///< Radius and height.
  Vec4 color{1};
};

/// Turns a profile about the y axis. The profile climbs the outside from bottom to top; giving a point
/// twice makes a crease, and a crisp border between two colours. `smooth` rings are made for each span.
MeshData MakeLathe(const std::vector<ProfilePoint>& profile, Section section, int smooth);

/// The profile of a ball or pill: half circles of `radius` whose centres are `length` apart.
std::vector<ProfilePoint> PillProfile(float radius, float length, int steps);

/// Lists hold evenly spaced values from the start of the path to its end.
struct TubeShape {
  std::vector<Vec3> path;
  std::vector<float> radii{0.5f};
  std::vector<Vec4> colors{Vec4(1)};
  Section section{8};
  int steps = 8;
  float flat = 1;        ///< Thickness over width: about 0.1 makes a leaf.
  float fold = 0;        ///< Raises both edges by this share of the radius.
  Vec3 across{1, 0, 0};  ///< The direction of the width at the start.
};

/// A smooth closed tube; a path that ends where it starts makes a ring.
MeshData MakeTube(const TubeShape& shape);

/// A strip along the path, as wide as the tube would be. u runs across it, v along it in units.
MeshData MakeRibbon(const TubeShape& shape);

}  // namespace Engine
