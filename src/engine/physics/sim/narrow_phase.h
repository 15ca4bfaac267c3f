#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "engine/physics/sim/fixture.h"

namespace Engine::Sim {

/// Two fixtures that are near each other and may meet.
struct Pair {
  Fixture& Other(const Fixture& one) const { return &one == a ? *b : *a; }
  bool IsTrigger() const { return a->isTrigger || b->isTrigger; }
  /// Whether the two push each other.
  bool IsContact() const { return touching && !IsTrigger(); }

  Fixture* a = nullptr;
  Fixture* b = nullptr;
  bool touching = false;
  uint64_t updated = 0;  ///< The last step that tested it.
  uint64_t visited = 0;  ///< The last step that put it in an island.
  btCollisionAlgorithm* algorithm = nullptr;
  btPersistentManifold* manifold = nullptr;
};

/// Finds the contact points of pairs, with Bullet's algorithms.
class NarrowPhase {
 public:
  NarrowPhase();

  /// Brings the pair's manifold up to date and tells whether the two touch.
  bool Collide(Pair& pair);
  /// Drops what Bullet remembers of the pair.
  void Release(Pair& pair);

 private:
  bool FindContacts(Pair& pair);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btManifoldArray manifolds_;
};

}  // namespace Engine::Sim
