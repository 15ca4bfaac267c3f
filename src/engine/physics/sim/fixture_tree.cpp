/*
 * Keeps the tree of fixture boxes up to date and casts a batch of sweeps at one fixture. `CastAll`
 * fills `batch_` and `paces_` before it calls `CastEach`, and each hit shortens its sweep there,
 * so later fixtures face shorter sweeps.
 */
#include "engine/physics/sim/fixture_tree.h"

#include <algorithm>

namespace Engine::Sim {

bool FixtureTree::Place(Fixture& fixture) {
  const btVector3 skin(0.03, 0.03, 0.03);  // Contacts begin just before shapes touch.
  const btVector3 slack(0.25, 0.25, 0.25);
  btDbvtVolume bounds = fixture.shape.Bounds(fixture.pose);
  bounds.Expand(skin);
  // A shape that has shifted by 0.2 since its leaf was set still fits the slack of 0.25; one that
  // has shifted by 0.3 gets a new box.
  if (fixture.leaf && fixture.leaf->volume.Contain(bounds)) return false;
  bounds.Expand(slack);
  if (fixture.leaf) {
    tree_.update(fixture.leaf, bounds);
  } else {
    fixture.leaf = tree_.insert(bounds, &fixture);
    ++insertions_;
  }
  return true;
}

btDbvtVolume FixtureTree::Bounds(const Sweep& sweep) {
  const auto [low, high] = sweep.Box();
  return btDbvtVolume::FromMM(low, high);
}

void FixtureTree::CastEach(Fixture& fixture, std::vector<std::optional<FixtureImpact>>& first) {
  // Beyond this many triangles near the sweeps, the mesh's own tree sorts them out faster.
  constexpr size_t kMostTriangles = 256;
  reaching_.clear();
  for (size_t i = 0; i < batch_.size(); ++i) {
    if (Reaches(batch_[i], paces_[i], fixture.leaf->volume)) reaching_.push_back(i);
  }
  const auto castEachAlone = [&] {
    for (const size_t i : reaching_) Take(fixture, fixture.Cast(batch_[i]), batch_[i], first[i]);
  };
  // Gathering triangles pays only when several sweeps share them.
  if (fixture.shape.kind != Shape::Kind::Mesh || reaching_.size() < 2) return castEachAlone();

  local_.clear();
  btDbvtVolume around;
  for (const size_t i : reaching_) {
    local_.push_back(fixture.ToLocal(batch_[i]));
    const btDbvtVolume bounds = Bounds(local_.back());
    if (local_.size() == 1) {
      around = bounds;
    } else {
      Merge(around, bounds, around);
    }
  }
  // Leaves room for rounding, so that triangles on the border are not missed.
  const btVector3 slack(1e-5, 1e-5, 1e-5);
  fixture.shape.mesh->Gather(around.Mins() - slack, around.Maxs() + slack, fixture.shape.extent, patch_);
  if (patch_.size() > kMostTriangles) return castEachAlone();
  for (size_t k = 0; k < reaching_.size(); ++k) {
    const std::optional<Impact> impact = TriangleMesh::Cast(local_[k], patch_, edgesLeft_);
    // `k` counts the sweeps that reach this fixture; `i` is the same sweep's place in the batch.
    const size_t i = reaching_[k];
    Take(fixture, impact ? std::optional(fixture.ToWorld(*impact)) : std::nullopt, batch_[i], first[i]);
  }
}

void FixtureTree::Remove(Fixture& fixture) {
  tree_.remove(fixture.leaf);
  // A null leaf tells `Place` to insert the fixture anew.
  fixture.leaf = nullptr;
}

// Things laid out in rows, as scenes and webs are, grow a lopsided tree.
void FixtureTree::Rebalance() {
  // With 40 leaves, 26 insertions bring on a rebuild.
  if (insertions_ < 16 + tree_.m_leaves / 4) return;
  insertions_ = 0;
  tree_.optimizeTopDown(8);
}

void FixtureTree::SortByAge(std::vector<Fixture*>& fixtures) {
  std::ranges::sort(fixtures, {}, &Fixture::id);
}

}  // namespace Engine::Sim
