#include "engine/physics/sim/fixture_tree.h"

#include <algorithm>

namespace Engine::Sim {

bool FixtureTree::Place(Fixture& fixture) {
  const btVector3 skin(0.03, 0.03, 0.03);  // Contacts begin just before shapes touch.
  const btVector3 slack(0.25, 0.25, 0.25);
  btDbvtVolume bounds = fixture.shape.Bounds(fixture.pose);
  bounds.Expand(skin);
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

void FixtureTree::Remove(Fixture& fixture) {
  tree_.remove(fixture.leaf);
  fixture.leaf = nullptr;
}

// Things laid out in rows, as scenes and webs are, grow a lopsided tree.
void FixtureTree::Rebalance() {
  if (insertions_ < 16 + tree_.m_leaves / 4) return;
  insertions_ = 0;
  tree_.optimizeTopDown(8);
}

void FixtureTree::SortByAge(std::vector<Fixture*>& fixtures) {
  std::ranges::sort(fixtures, {}, &Fixture::id);
}

}  // namespace Engine::Sim
