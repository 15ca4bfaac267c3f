#include "engine/render/mesh_levels.h"

#include <meshoptimizer.h>

#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

// While a mesh is made into levels, everything but the levels comes from one pool, which goes at once at the
// end: threads that simplify at once seldom meet at the heap.
template <class T>
using Vector = std::pmr::vector<T>;
using Indices = Vector<uint32_t>;

/// The simplifier's scratch memory while one mesh is made into levels. The simplifier frees blocks in the
/// reverse order of asking, so a stack serves it; each thread has its own, so that threads that simplify at
/// once don't queue for the heap. What doesn't fit comes from the heap, and the thread's next stack is that
/// much larger.
class Scratch {
 public:
  Scratch() : previous_(std::exchange(current_, this)) {
    [[maybe_unused]] static const bool installed = (meshopt_setAllocator(Allocate, Free), true);
  }
  ~Scratch() {
    current_ = previous_;
    sizeHint_ = std::max(sizeHint_, peak_);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

 private:
  /// Before each block of the stack: where the stack ended before it, and where it ends.
  struct Header {
    size_t before;
    size_t after;
  };
  static constexpr size_t kAlignment = alignof(std::max_align_t);
  static_assert(sizeof(Header) % kAlignment == 0);

  static void* Allocate(size_t size) {
    Scratch* scratch = current_;
    if (!scratch) return ::operator new(size);
    size = sizeof(Header) + (size + kAlignment - 1) / kAlignment * kAlignment;
    if (scratch->live_++ == 0 && scratch->size_ < sizeHint_) {
      scratch->stack_ = std::make_unique_for_overwrite<std::byte[]>(sizeHint_);
      scratch->size_ = sizeHint_;
    }
    scratch->asked_ += size;
    scratch->peak_ = std::max(scratch->peak_, scratch->asked_);
    if (scratch->used_ + size > scratch->size_) return ::operator new(size);
    std::byte* block = scratch->stack_.get() + scratch->used_;
    new (block) Header{scratch->used_, scratch->used_ + size};
    scratch->used_ += size;
    return block + sizeof(Header);
  }

  static void Free(void* memory) {
    Scratch* scratch = current_;
    const bool inStack =
        scratch && memory >= scratch->stack_.get() && memory < scratch->stack_.get() + scratch->size_;
    if (!inStack) ::operator delete(memory);
    if (!scratch) return;
    if (inStack) {
      // Only the top block gives its room back at once; others wait until the stack is empty.
      const auto& header =
          *std::launder(reinterpret_cast<Header*>(static_cast<std::byte*>(memory) - sizeof(Header)));
      if (header.after == scratch->used_) scratch->used_ = header.before;
    }
    if (--scratch->live_ == 0) scratch->used_ = scratch->asked_ = 0;
  }

  static thread_local Scratch* current_;
  static thread_local size_t sizeHint_;  ///< The most that one mesh asked for at once.
  Scratch* previous_;
  std::unique_ptr<std::byte[]> stack_;
  size_t size_ = 0;
  size_t used_ = 0;
  size_t asked_ = 0;  ///< Heap blocks included.
  size_t peak_ = 0;
  int live_ = 0;
};

thread_local Scratch* Scratch::current_ = nullptr;
thread_local size_t Scratch::sizeHint_ = 0;

/// A connected part of a mesh. Each is simplified by itself, so that a thin one can be kept from vanishing.
struct Piece {
  Piece(size_t slot, std::pmr::memory_resource* pool)
      : slot(slot),
        vertices(pool),
        positions(pool),
        swellings(pool),
        whole(pool),
        kept(pool),
        swollen(pool),
        result(pool),
        ordered(pool) {}

  size_t slot;
  Indices vertices;  ///< Of the mesh.
  Vector<Vec3> positions;
  Vector<Vec3> swellings;  ///< The mean normal at each position.
  Indices whole;           ///< Into `vertices`, like `kept`.
  Indices kept;

  float Area(const Indices& indices) const {
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 corner = positions[indices[i]];
      area += glm::length(glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner));
    }
    return area / 2;
  }

  void Simplify(float error, bool keepBorders) {
    if (kept.empty()) return;
    const float size = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
    const float area = Area(whole);
    if (size < error * 2) {
      kept.clear();
      return;
    }
    // The simplifier sees only distances. Swollen along its normals, a thin part has a rim to keep, and
    // a bevel that matters to the shading is large enough to count.
    swollen = positions;
    for (size_t i = 0; i < swollen.size() && !keepBorders; ++i) swollen[i] += swellings[i] * (error * 3);
    const float scale = meshopt_simplifyScale(&swollen[0].x, swollen.size(), sizeof(Vec3));
    for (int attempt = 0; attempt < 4; ++attempt, error *= 0.4f) {
      result.resize(whole.size());
      result.resize(meshopt_simplify(result.data(), whole.data(), whole.size(), &swollen[0].x, swollen.size(),
                                     sizeof(Vec3), 0, error / scale,
                                     keepBorders ? meshopt_SimplifyLockBorder : 0));
      if (result.size() >= kept.size()) return;
      // A flat part can shrink within its own plane at no error at all.
      const float least = area * (size < error * 12 ? 0.6f : 0.84f);
      if (Area(result) > least) {
        std::swap(kept, result);
        ordered.clear();
      }
    }
  }

  /// `kept` in the order that suits the GPU's cache of vertices.
  const Indices& Ordered() {
    if (ordered.size() != kept.size()) {
      ordered.resize(kept.size());
      meshopt_optimizeVertexCache(ordered.data(), kept.data(), kept.size(), vertices.size());
    }
    return ordered;
  }

  // Kept from one level to the next, to spare the pool.
  Vector<Vec3> swollen;
  Indices result;
  Indices ordered;
};

Vector<Piece> Pieces(const MeshData& data, std::pmr::memory_resource* pool) {
  // Vertices at one place count as one, which keeps the two sides of a crease together. Each joins the first
  // vertex at its place; sorted places find them without a node for each vertex.
  const auto placeOf = [&](uint32_t i) {
    const Vec3& place = data.positions[i];
    return std::array{place.x, place.y, place.z};
  };
  Indices byPlace(data.positions.size(), pool);
  std::iota(byPlace.begin(), byPlace.end(), 0);
  std::ranges::sort(byPlace, [&](uint32_t a, uint32_t b) {
    const auto placeA = placeOf(a), placeB = placeOf(b);
    return placeA < placeB || (!(placeB < placeA) && a < b);
  });
  Indices twin(byPlace.size(), pool);
  for (size_t i = 0, first = 0; i < byPlace.size(); ++i) {
    if (placeOf(byPlace[first]) < placeOf(byPlace[i])) first = i;
    twin[byPlace[i]] = byPlace[first];
  }
  Indices group(twin, pool);
  Vector<Vec3> normals(group.size(), Vec3(0), pool);
  for (size_t i = 0; i < group.size(); ++i) normals[twin[i]] += data.normals.at(i);
  const auto root = [&](uint32_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (size_t i = 0; i < data.indices.size(); ++i)
    group[root(data.indices[i])] = root(data.indices[i - i % 3]);

  // Triangles by slot and then by part, each part's in their order in the mesh.
  const size_t triangleCount = data.indices.size() / 3;
  Vector<std::pair<size_t, uint32_t>> keys(triangleCount, pool);
  for (size_t t = 0; t < triangleCount; ++t) {
    keys[t] = {t < data.slots.size() ? data.slots[t] : 0, root(data.indices[t * 3])};
  }
  Indices order(triangleCount, pool);
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](uint32_t t) { return keys[t]; });

  Vector<Piece> pieces(pool);
  Indices local(data.positions.size(), pool);
  for (size_t start = 0; start < order.size();) {
    size_t end = start;
    while (end < order.size() && keys[order[end]] == keys[order[start]]) ++end;
    Piece piece(keys[order[start]].first, pool);
    for (size_t i = start; i < end; ++i) {
      for (int corner = 0; corner < 3; ++corner)
        piece.vertices.push_back(data.indices[order[i] * 3 + corner]);
    }
    std::ranges::sort(piece.vertices);
    piece.vertices.erase(std::unique(piece.vertices.begin(), piece.vertices.end()), piece.vertices.end());
    piece.positions.reserve(piece.vertices.size());
    piece.swellings.reserve(piece.vertices.size());
    for (uint32_t v = 0; v < piece.vertices.size(); ++v) {
      const uint32_t vertex = piece.vertices[v];
      local[vertex] = v;
      piece.positions.push_back(data.positions[vertex]);
      piece.swellings.push_back(Normalized(normals[twin[vertex]]));
    }
    piece.whole.reserve((end - start) * 3);
    for (size_t i = start; i < end; ++i) {
      for (int corner = 0; corner < 3; ++corner)
        piece.whole.push_back(local[data.indices[order[i] * 3 + corner]]);
    }
    piece.kept = piece.whole;
    pieces.push_back(std::move(piece));
    start = end;
  }
  return pieces;
}

}  // namespace

MeshLevels::MeshLevels(const Mesh& mesh) {
  // Ground is walked on and built on, so it strays little; its flat parts are merged even close up.
  const float size = glm::length(mesh.LocalBounds().Size());
  const std::vector<float> errors =
      mesh.keepBorders ? std::vector{0.01f, 0.04f, 0.1f, 0.2f}
                       : std::vector{0.f, size / 600, size / 280, size / 130, size / 60, size / 28};
  const Scratch scratch;
  std::pmr::monotonic_buffer_resource pool(1 << 16);
  Vector<Piece> pieces = Pieces(mesh.Data(), &pool);
  size_t finerCount = 0;
  for (const float error : errors) {
    const size_t start = indices.size();
    Level level{error};
    for (Piece& piece : pieces) {
      if (error > 0) piece.Simplify(error, mesh.keepBorders);
      level.slots.resize(piece.slot + 1, {indices.size(), 0});
      level.slots.back().count += piece.kept.size();
      for (const uint32_t index : piece.Ordered()) indices.push_back(piece.vertices[index]);
    }
    // Each level in use costs a draw call, so it has to save enough.
    const size_t count = indices.size() - start;
    if (!levels.empty() && count * 10 > finerCount * 7) {
      indices.resize(start);
      continue;
    }
    finerCount = count;
    levels.push_back(std::move(level));
  }
}

const MeshLevels::Level& MeshLevels::Within(float error) const {
  size_t level = 0;
  while (level + 1 < levels.size() && levels[level + 1].error <= error) ++level;
  return levels[level];
}

}  // namespace Engine
