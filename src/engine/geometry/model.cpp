/*
 * Finishes the triangles that a subclass returns from Shape(). Build() scales them, bends, bumps
 * and tints them in Deform(), places them, and applies mottle and glow in Weather() before copying
 * them for mirror and around. The steps change one MeshData in place, so their order decides the
 * result. OnLoaded() rejects values that these steps could not work with.
 */
#include "engine/geometry/model.h"

#include "engine/base/error.h"
#include "engine/geometry/noise.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

void AddCopy(MeshData& mesh, MeshData copy, const Pose& pose) {
  copy.Apply(pose.Matrix());
  mesh.Append(copy);
}

}  // namespace

void Model::Describe(Type<Model>& type) {
  type.Inherit<Mesh>()
      .Field("scale", &Model::scale)
      .Field("bumps", &Model::bumps)
      .Field("bumpSize", &Model::bumpSize)
      .Field("seed", &Model::seed)
      .Field("bend", &Model::bend)
      .Field("color", &Model::color)
      .Field("top", &Model::top)
      .Field("rotation", &Model::rotation)
      .Field("at", &Model::at)
      .Field("mottle", &Model::mottle)
      .Field("glow", &Model::glow)
      .Field("slot", &Model::slot)
      .Field("mirror", &Model::mirror)
      .Field("around", &Model::around);
}

void Model::Require(std::string_view field, float value, float min, float max) {
  if (value < min || value > max) throw Error("{}: expected {} to {}, got {}", field, min, max, value);
}

void Model::OnLoaded() {
  Require("around", around, 1, 256);
  Require("slot", slot.value_or(0), 0, 7);
  Require("bumpSize", bumpSize, 0.001f, 1e4f);
  // A flat axis would leave Apply() without an inverse for the normals.
  if (scale.x * scale.y * scale.z == 0) throw Error("scale: no axis may be 0");
}

MeshData Model::Build() const {
  MeshData mesh = Shape();
  mesh.Apply(Pose{.scale = scale}.Matrix());
  Deform(mesh);
  mesh.Apply(Pose{at, rotation}.Matrix());
  Weather(mesh);
  // Without a slot the triangles keep what Shape() gave them, such as the slots of merged parts.
  if (slot) std::ranges::fill(mesh.slots, static_cast<uint8_t>(*slot));
  if (mirror) AddCopy(mesh, mesh, {.scale = {-1, 1, 1}});

  // Kept apart because mesh grows in the loop. With around 4 it is added at 90, 180 and 270
  // degrees, mirror image included.
  const MeshData one = around > 1 ? mesh : MeshData();
  for (int i = 1; i < around; ++i) AddCopy(mesh, one, {.rotation = AngleAxis(360.f * i / around, kUp)});
  return mesh;
}

void Model::Deform(MeshData& mesh) const {
  const Bounds bounds = mesh.Extent();
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    Vec3& position = mesh.positions[i];
    const float height = InverseLerp(bounds.min.y, bounds.max.y, position.y);
    mesh.colors[i] *= Lerp(color, top.value_or(color), height).ToVec4();
    // At half height the lean is a quarter of bend.
    position += Vec3(bend.x, 0, bend.y) * height * height;
    if (bumps == 0) continue;
    // The push depends on the place alone, so that both sides of a crease stay together.
    const Vec3 place = position / bumpSize;
    position += Vec3(Noise(place, seed), Noise(place, seed + 1), Noise(place, seed + 2)) * bumps;
  }
  // Unmoved shapes keep the normals from Shape(), and with them their sharp edges.
  if (bumps != 0 || !IsZero(bend)) mesh.SmoothNormals();
}

void Model::Weather(MeshData& mesh) const {
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // Sampled after placing, so the patches also depend on at and rotation.
    const float patch = mottle != 0 ? Noise(mesh.positions[i] / bumpSize, seed + 3) : 0;
    mesh.colors[i] *= Vec4(Vec3(1 + patch * mottle), 1 - glow);
  }
}

}  // namespace Engine
