#pragma once

#include <vector>

#include "engine/physics/sim/fixture.h"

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
    constexpr double kTie = 1e-9;
    std::optional<FixtureImpact> first;
    Walk([&](const btDbvtVolume& node) { return Reaches(sweep, node.Mins(), node.Maxs()); },
         [&](Fixture& fixture) {
           const std::optional<Impact> impact = accept(fixture) ? fixture.Cast(sweep) : std::nullopt;
           if (!impact) return;
           if (first && impact->distance > first->distance - kTie && fixture.id > first->fixture->id) return;
           first = FixtureImpact{*impact, &fixture};
           sweep.length = impact->distance + kTie;
         });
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

  void Rebalance();
  static void SortByAge(std::vector<Fixture*>& fixtures);

  btDbvt tree_;
  int insertions_ = 0;  ///< Since the tree was last rebuilt.
  std::vector<const btDbvtNode*> stack_;
};

}  // namespace Engine::Sim
