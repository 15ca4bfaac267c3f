#pragma once

#include "engine/base/color.h"
#include "engine/base/pose.h"
#include "engine/geometry/mesh.h"

namespace Engine {

/// A mesh made from a description: a subclass gives the shape, and these fields finish it, in this order.
class Model : public Mesh {
 public:
  static void Describe(Type<Model>& type);

  Vec3 scale{1};
  float bumps = 0;     ///< How far noise pushes the surface in and out.
  float bumpSize = 2;  ///< How far apart the bumps, and the patches of mottle, are.
  int seed = 0;
  Vec2 bend{0};  ///< How far the top leans along x and z; the lean grows with the square of the height.
  Color color;
  std::optional<Color> top;  ///< The colour fades to this one from the bottom to the top.
  Quat rotation{1, 0, 0, 0};
  Vec3 at{0};
  float mottle = 0;         ///< How much patches are lighter and darker, 0 to 1.
  float glow = 0;           ///< 1 shines regardless of the light.
  std::optional<int> slot;  ///< Which of the renderer's materials draws it, from 0.
  bool mirror = false;      ///< Adds its mirror image in x.
  int around = 1;           ///< Repeats it evenly about the y axis.

 protected:
  /// Reports a field that lies outside its range as bad content.
  static void Require(std::string_view field, float value, float min, float max);
  void OnLoaded() override;

 private:
  virtual MeshData Shape() const = 0;

  MeshData Build() const final;
  void Deform(MeshData& mesh) const;
  void Weather(MeshData& mesh) const;
};

}  // namespace Engine
