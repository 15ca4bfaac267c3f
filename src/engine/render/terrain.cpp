/*
 * Turns a TerrainData into what the renderer needs: chunks of mesh, a material with its maps, and
 * a texture of heights. CollectMeshes is the way in: it has Prepare build all this when data is
 * another object than the one last prepared, and then enters an instance for each chunk. The
 * ground that deep water hides is kept apart and built only once the camera is low enough to see
 * it. PublishHeights passes on what Prepare left, so it does nothing before the first
 * CollectMeshes with data.
 */
#include "engine/render/terrain.h"

#include <cstring>

#include "engine/base/parallel.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain_data.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int kChunkCells = 32;
constexpr float kPaintTexel = 0.7f;
constexpr float kPaintReach = 4;   ///< The paint map knows distances up to this far either side of a border.
constexpr float kHiddenDepth = 6;  ///< This far below the shore, water hides the ground.

/// Maps x, z to a texture whose first and last texels lie on the terrain's borders.
Vec4 AreaOf(const TerrainData& data, IVec2 texels, Vec2 center) {
  // Texels are read at their centres, half a texel in from the edge. For a size of 100 and 101
  // texels, x = -50 gives 0.00495, which is 0.5 / 101, and x = 50 gives 100.5 / 101.
  const Vec2 scale = Vec2(texels - 1) / Vec2(texels) / data.size;
  return {scale, 0.5f - center * scale};
}

/// Samples each texel, a row on each core.
template <class Sample>
std::shared_ptr<Texture> MapOf(const TerrainData& data, IVec2 texels, Sample sample) {
  std::vector<uint8_t> pixels(static_cast<size_t>(texels.x) * texels.y * 4);
  // Each row writes only its own part of pixels, so no lock is needed, but sample must bear being
  // called from several threads at once.
  ParallelFor(texels.y, [&](size_t y) {
    uint8_t* pixel = &pixels[y * texels.x * 4];
    for (int x = 0; x < texels.x; ++x) {
      // Runs from minus half the size to plus half of it. There must be two texels or more each
      // way, or this divides by zero.
      const Vec4 value = sample((Vec2(x, y) / Vec2(texels - 1) - 0.5f) * data.size);
      for (int i = 0; i < 4; ++i) *pixel++ = static_cast<uint8_t>(std::lround(Clamp01(value[i]) * 255));
    }
  });
  auto texture = std::make_shared<Texture>();
  texture->SetPixels(texels, PixelFormat::Rgba, std::move(pixels));
  return texture;
}

std::shared_ptr<Material> MaterialOf(const TerrainData& data) {
  const auto paint = [&](Vec2 place) {
    const auto inside = [&](TerrainFeature::Kind kind) {
      // A border gives 0.5, a distance of 4 gives 0 and one of -4 gives 1; MapOf clamps what lies
      // beyond.
      return 0.5f - data.DistanceToPaint(place, kind) / (2 * kPaintReach);
    };
    return Vec4(inside(TerrainFeature::Kind::Path), inside(TerrainFeature::Kind::Patch),
                0.5f + 0.33f * Noise(place / 23.f, 1) + 0.17f * Noise(place / 8.f, 2),
                0.5f + 0.5f * Noise(place / 2.6f, 3));
  };
  const auto normal = [&](Vec2 place) { return Vec4(data.NormalAt(place.x, place.y) * 0.5f + 0.5f, 1); };
  // A side of 100 gets 142 texels; one of 1000 would get 1428 and is held to 1024.
  const IVec2 paintTexels = glm::clamp(IVec2(data.size / kPaintTexel), 2, 1024);

  auto material = std::make_shared<Material>("terrain");
  material->SetTexture("_PaintMap", MapOf(data, paintTexels, paint));
  material->SetVector("_PaintArea", AreaOf(data, paintTexels, Vec2(0)));
  // One texel for each vertex of the grid, which is one more than there are cells.
  material->SetTexture("_NormalMap", MapOf(data, data.Cells() + 1, normal));
  material->SetVector("_NormalArea", AreaOf(data, data.Cells() + 1, Vec2(0)));
  material->SetColor("_Grass", data.grass);
  material->SetColor("_GrassLight", data.grassLight);
  material->SetColor("_Sand", data.sand);
  material->SetColor("_Rock", data.rock);
  material->SetColor("_Path", data.path);
  material->SetColor("_Patch", data.patch);
  material->SetFloat("_ShoreHeight", data.shoreHeight);
  return material;
}

/// The squares of one chunk that show from above the sea, or with `seaBed`, the others.
MeshData ChunkAt(const TerrainData& data, IVec2 first, bool seaBed) {
  // The last row and column are included, so neighbouring chunks both hold the vertices between
  // them. With 100 cells the fourth chunk starts at 96 and has 4 squares a side, and a stride of
  // 5.
  const IVec2 cells = data.Cells(), last = glm::min(first + kChunkCells, cells);
  const uint32_t stride = last.x - first.x + 1;
  MeshData chunk;
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      const size_t source = row * (cells.x + 1) + column;
      const uint32_t at = chunk.AddVertex(data.Surface().positions[source], data.Surface().normals[source]);
      // A vertex closes the square before it, so those of the first row and column have none to
      // close.
      if (row == first.y || column == first.x) continue;
      const auto shows = [&](uint32_t i) { return chunk.positions[i].y > data.shoreHeight - kHiddenDepth; };
      // Vertices are numbered row by row: with a stride of 33, vertex 34 closes the square of 0,
      // 33, 34 and 1.
      const std::array corners{at - stride - 1, at - 1, at, at - stride};
      // One corner above the limit is enough to show a square. Each square thus falls into exactly
      // one of the two sets, and together they leave no gap.
      if (std::ranges::any_of(corners, shows) != seaBed)
        chunk.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
  }
  return chunk;
}

std::vector<std::shared_ptr<Mesh>> ChunksOf(const TerrainData& data, bool seaBed) {
  std::vector<std::shared_ptr<Mesh>> chunks;
  for (int row = 0; row < data.Cells().y; row += kChunkCells) {
    for (int column = 0; column < data.Cells().x; column += kChunkCells) {
      MeshData chunk = ChunkAt(data, {column, row}, seaBed);
      // A chunk gets its vertices even when none of its squares is wanted, so only the indices
      // tell.
      if (chunk.indices.empty()) continue;
      chunks.push_back(std::make_shared<Mesh>(std::move(chunk)));
      // Neighbours meet in the same vertices; if one of them moved its own, a crack would open.
      chunks.back()->keepBorders = true;
    }
  }
  return chunks;
}

}  // namespace

ENGINE_TYPE(Terrain);

void Terrain::Describe(Type<Terrain>& type) {
  type.Field("data", &Terrain::data)
      .Field("pixelError", &Terrain::pixelError)
      .Operation("HeightAt", &Terrain::HeightAt);
}

void Terrain::OnEnable() {
  Drawable::OnEnable();
  World::Current().Get<Renderer>().Contents().terrains.push_back(this);
}

void Terrain::OnDisable() {
  Drawable::OnDisable();
  // The list holds bare pointers, so an entry left behind would outlive the terrain.
  std::erase(World::Current().Get<Renderer>().Contents().terrains, this);
}

float Terrain::HeightAt(float x, float z) const {
  const Vec3 origin = GetTransform().Position();
  // The data has its middle at the object, so the place is made relative first. Without data the
  // ground is flat at the object's height.
  return origin.y + (data ? data->HeightAt(x - origin.x, z - origin.z) : 0);
}

void Terrain::Prepare() {
  // Holding on to the data keeps its address from being used again, so comparing pointers is
  // enough. Changes within the same object go unnoticed.
  prepared_ = data;
  materials_ = {MaterialOf(*data)};
  chunks_ = ChunksOf(*data, false);
  seaBed_.reset();
  std::vector<uint8_t> bytes(data->Heights().size() * sizeof(float));
  std::memcpy(bytes.data(), data->Heights().data(), bytes.size());
  heights_ = std::make_shared<Texture>();
  // SetPixels throws unless there is exactly one height for each vertex.
  heights_->SetPixels(data->Cells() + 1, PixelFormat::Float, std::move(bytes));
}

void Terrain::CollectMeshes(std::vector<MeshInstance>& instances) {
  if (!data) return;
  if (prepared_ != data) Prepare();
  const Mat4 matrix = GetTransform().WorldPose().Matrix();
  const auto add = [&](const std::shared_ptr<Mesh>& chunk, bool castsShadow) {
    // The instance points into this terrain's chunks and materials, so it holds only until the
    // next Prepare.
    instances.push_back({this, chunk.get(), &materials_, matrix, chunk->LocalBounds().Transformed(matrix),
                         Color(), Owner().Layer(), castsShadow, 0, pixelError});
  };
  for (const auto& chunk : chunks_) add(chunk, true);

  const Camera* camera = Camera::Main();
  // A camera exactly at the object's height still gets the sea bed.
  if (!camera || camera->GetTransform().Position().y > GetTransform().Position().y) return;
  if (!seaBed_) seaBed_ = ChunksOf(*data, true);
  for (const auto& chunk : *seaBed_) add(chunk, false);
}

void Terrain::PublishHeights(ShaderProperties& globals) const {
  if (!prepared_) return;
  const Vec3 origin = GetTransform().Position();
  globals.SetTexture("_GroundHeights", heights_);
  // The object's place goes in as the center, so shaders can look heights up by world x and z; the
  // heights themselves are relative to _GroundLevel.
  globals.SetVector("_GroundArea", AreaOf(*prepared_, heights_->Size(), {origin.x, origin.z}));
  globals.SetFloat("_GroundLevel", origin.y);
}

}  // namespace Engine
