/*
 * Decides whether the two fixtures of a pair touch, and leaves their contact points in the pair's
 * manifold for the solver. Trigger pairs with a sphere are settled by geometry alone; the others
 * go through a Bullet algorithm that is made on the first test and then kept in the pair. Its
 * memory belongs to this object's dispatcher, so a pair has to be released here before it is
 * deleted.
 */
#include "engine/physics/sim/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cmath>

namespace Engine::Sim {
namespace {

/// The fixture as Bullet sees a part of a compound: its own shape and pose, on its body.
btCollisionObjectWrapper Wrap(Fixture& fixture) {
  if (!fixture.bulletShape) {
    fixture.bulletShape = fixture.shape.ToBullet(fixture.IsDynamic() || fixture.isTrigger);
  }
  // Bullet wants a collision object behind each shape, so a fixture without a body gets one of its
  // own that follows its pose.
  if (!fixture.body) {
    if (!fixture.anchor) fixture.anchor = std::make_unique<btCollisionObject>();
    fixture.anchor->setWorldTransform(fixture.pose);
  }
  const btCollisionObject* object = fixture.body ? &fixture.body->rigid : fixture.anchor.get();
  return {nullptr, fixture.bulletShape.get(), object, fixture.pose, -1, -1};
}

bool SphereOverlaps(const Fixture& sphere, const Fixture& other) {
  return other.Nearest(sphere.pose.getOrigin(), sphere.shape.radius).has_value();
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

NarrowPhase::NarrowPhase() : configuration_(SmallPools()), dispatcher_(&configuration_) {
  // By default the contact distance grows with a shape's size, and islands are large.
  dispatcher_.setDispatcherFlags(0);
}

bool NarrowPhase::Collide(Pair& pair) {
  if (!pair.IsTrigger()) return FindContacts(pair);
  if (pair.a->shape.kind == Shape::Kind::Sphere) return SphereOverlaps(*pair.a, *pair.b);
  if (pair.b->shape.kind == Shape::Kind::Sphere) return SphereOverlaps(*pair.b, *pair.a);
  // Bullet keeps points from earlier steps while they stay close enough, but a trigger must answer
  // from this step's points alone.
  if (pair.manifold) pair.manifold->clearManifold();
  return FindContacts(pair);
}

bool NarrowPhase::FindContacts(Pair& pair) {
  const btCollisionObjectWrapper a = Wrap(*pair.a);
  const btCollisionObjectWrapper b = Wrap(*pair.b);
  if (!pair.algorithm)
    pair.algorithm = dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(&a, &b);
  pair.algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);

  manifolds_.resize(0);
  pair.algorithm->getAllContactManifolds(manifolds_);
  pair.manifold = manifolds_.size() > 0 ? manifolds_[0] : nullptr;
  if (!pair.manifold) return false;
  for (int i = 0; i < pair.manifold->getNumContacts(); ++i) {
    btManifoldPoint& point = pair.manifold->getContactPoint(i);
    // This replaces Bullet's own mix: frictions 0.4 and 0.9 give 0.6, and bouncinesses 0.2 and 0.5
    // give 0.5.
    point.m_combinedFriction = std::sqrt(pair.a->friction * pair.b->friction);
    point.m_combinedRestitution = std::max(pair.a->bounciness, pair.b->bounciness);
  }
  return pair.manifold->getNumContacts() > 0;
}

void NarrowPhase::Release(Pair& pair) {
  if (!pair.algorithm) return;
  // The algorithm was built in the dispatcher's memory, so it is destroyed by hand and the memory
  // handed back. Its manifold goes with it, hence both pointers are cleared.
  pair.algorithm->~btCollisionAlgorithm();
  dispatcher_.freeCollisionAlgorithm(pair.algorithm);
  pair.algorithm = nullptr;
  pair.manifold = nullptr;
}

}  // namespace Engine::Sim
