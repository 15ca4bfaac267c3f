#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/triangle_mesh.h"

namespace Engine::Sim {

struct FixtureImpact : Impact {
  Fixture* fixture = nullptr;
};

/// Finds fixtures by place. Leaves are a little loose, so that small movements leave the tree alone.
class FixtureTree {
 public:
  /// Adds the fixture or follows its movement. True when its leaf changed.
  bool Place(Fixture& fixture);
  void Remove(Fixture& fixture);

  /// The fixtures whose leaves meet `volume` and that `accept`, oldest first.
  template <typename Filter>
  std::vector<Fixture*> Near(const btDbvtVolume& volume, Filter accept) {
    std::vector<Fixture*> found;
    Walk([&](const btDbvtVolume& node) { return Intersect(node, volume); },
         [&](Fixture& fixture) {
           if (accept(fixture)) found.push_back(&fixture);
         });
    SortByAge(found);
    return found;
  }

  /// The first impact on a fixture that `accept`s.
  template <typename Filter>
  std::optional<FixtureImpact> Cast(Sweep sweep, Filter accept) {
    std::optional<FixtureImpact> first;
    const btVector3 pace = Pace(sweep.direction);
    Walk([&](const btDbvtVolume& node) { return Reaches(sweep, pace, node); },
         [&](Fixture& fixture) {
           if (accept(fixture)) Take(fixture, fixture.Cast(sweep), sweep, first);
         });
    return first;
  }

  /// What `Cast` gives each of many sweeps, for less when they lie close together: the tree is walked once
  /// for all of them, and a mesh is searched once for all that reach it.
  template <typename Filter>
  std::vector<std::optional<FixtureImpact>> CastAll(std::span<const Sweep> sweeps, Filter accept) {
    std::vector<std::optional<FixtureImpact>> first(sweeps.size());
    if (sweeps.empty()) return first;
    batch_.assign(sweeps.begin(), sweeps.end());
    paces_.clear();
    btDbvtVolume around = Bounds(sweeps.front());
    for (const Sweep& sweep : sweeps) {
      paces_.push_back(Pace(sweep.direction));
      Merge(around, Bounds(sweep), around);
    }
    near_.clear();
    Walk([&](const btDbvtVolume& node) { return Intersect(node, around); },
         [&](Fixture& fixture) {
           if (accept(fixture)) near_.push_back(&fixture);
         });
    // In the order of the tree, as each sweep alone would meet them, with its length cut short as it goes.
    for (Fixture* fixture : near_) CastEach(*fixture, first);
    return first;
  }

 private:
  template <typename Test, typename Visit>
  void Walk(Test enters, Visit visit) {
    Rebalance();
    stack_.clear();
    if (tree_.m_root) stack_.push_back(tree_.m_root);
    while (!stack_.empty()) {
      const btDbvtNode* node = stack_.back();
      stack_.pop_back();
      if (!enters(node->volume)) continue;
      if (node->isleaf()) {
        visit(*static_cast<Fixture*>(node->data));
      } else {
        stack_.push_back(node->childs[0]);
        stack_.push_back(node->childs[1]);
      }
    }
  }

  /// The distance travelled for each unit along an axis; huge in place of infinite.
  static btVector3 Pace(const btVector3& direction) {
    const auto invert = [](double speed) { return speed == 0 ? 1e100 : 1 / speed; };
    return {invert(direction.x()), invert(direction.y()), invert(direction.z())};
  }

  /// Errs toward yes near the box's edges. The hottest code of a cast, so it has no branches.
  static bool Reaches(const Sweep& sweep, const btVector3& pace, const btDbvtVolume& box) {
    double enter = 0;
    double leave = sweep.length;
    for (int axis = 0; axis < 3; ++axis) {
      const double low = (box.Mins()[axis] - sweep.radius - sweep.origin[axis]) * pace[axis];
      const double high = (box.Maxs()[axis] + sweep.radius - sweep.origin[axis]) * pace[axis];
      enter = std::max(enter, std::min(low, high));
      leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave;
  }

  /// Keeps an impact when it is the sweep's first so far, and cuts the sweep short.
  static void Take(Fixture& fixture, const std::optional<Impact>& impact, Sweep& sweep,
                   std::optional<FixtureImpact>& first) {
    constexpr double kTie = 1e-9;
    if (!impact) return;
    if (first && impact->distance > first->distance - kTie && fixture.id > first->fixture->id) return;
    first = FixtureImpact{*impact, &fixture};
    sweep.length = impact->distance + kTie;
  }

  static btDbvtVolume Bounds(const Sweep& sweep);
  /// Casts the sweeps of `batch_` that reach the fixture.
  void CastEach(Fixture& fixture, std::vector<std::optional<FixtureImpact>>& first);

  void Rebalance();
  static void SortByAge(std::vector<Fixture*>& fixtures);

  btDbvt tree_;
  int insertions_ = 0;  ///< Since the tree was last rebuilt.
  std::vector<const btDbvtNode*> stack_;
  // What `CastAll` works on, kept to spare allocations.
  std::vector<Sweep> batch_;
  std::vector<btVector3> paces_;
  std::vector<Fixture*> near_;
  std::vector<size_t> reaching_;
  std::vector<Sweep> local_;
  std::vector<PatchTriangle> patch_;
  std::vector<std::pair<size_t, Beside>> edgesLeft_;
};

}  // namespace Engine::Sim
