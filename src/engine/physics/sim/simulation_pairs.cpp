// Which fixtures are near each other, and which of those touch.

#include <algorithm>

#include "engine/physics/sim/simulation.h"

namespace Engine::Sim {
namespace {

bool AreJoinedWithoutContact(const Body& a, const Body& b) {
  return std::ranges::any_of(a.links,
                             [&](const Link* link) { return link->Other(a) == &b && !link->bodiesCollide; });
}

btVector3 VelocityOf(const Fixture& fixture) {
  return fixture.body ? fixture.body->rigid.getLinearVelocity() : btVector3(0, 0, 0);
}

Touch Describe(const Pair& pair, Touch::Phase phase) {
  Touch touch{phase, pair.a, pair.b};
  touch.velocity = VelocityOf(*pair.b) - VelocityOf(*pair.a);
  if (!pair.IsContact()) return touch;
  const btManifoldPoint& contact = pair.manifold->getContactPoint(0);
  const btCollisionObject* objectA = pair.a->body ? &pair.a->body->rigid : pair.a->anchor.get();
  touch.point = contact.getPositionWorldOnB();
  // The normal on B points toward the manifold's first body. Bullet may hold the two in the
  // opposite order to the pair, in which case the normal is flipped to point toward `a`.
  touch.normal = contact.m_normalWorldOnB * (pair.manifold->getBody0() == objectA ? 1 : -1);
  return touch;
}

}  // namespace

bool Simulation::MayMeet(const Fixture& a, const Fixture& b) const {
  // Two fixtures without a body also count as having the same one. Only the row of `a` is read, so
  // `layersMet` has to be symmetric: with `a` on layer 2 and `b` on layer 5, bit 5 of
  // `layersMet[2]` decides.
  if (a.body == b.body || !(layersMet[a.layer] >> b.layer & 1)) return false;
  if (a.isTrigger || b.isTrigger) return true;
  if (!a.IsDynamic() && !b.IsDynamic()) return false;
  return !a.body || !b.body || !AreJoinedWithoutContact(*a.body, *b.body);
}

void Simulation::MarkChanged(Fixture& fixture, bool seekPairs) {
  // Requests add up: a later call with false does not cancel a search that is still due.
  fixture.seeksPairs |= seekPairs;
  if (fixture.changed) return;
  fixture.changed = true;
  changed_.push_back(&fixture);
}

void Simulation::UpdatePairs() {
  for (Body* body : awake_) {
    for (Fixture* fixture : body->fixtures) MarkChanged(*fixture, false);
  }
  for (Fixture* fixture : changed_) {
    if (fixture->seeksPairs) FindPairs(*fixture);
    fixture->seeksPairs = false;
    fixture->changed = false;
    // Backward, because a pair that has drifted apart leaves the list.
    for (size_t i = fixture->pairs.size(); i-- > 0;) UpdatePair(*fixture->pairs[i], *fixture);
  }
  changed_.clear();
}

void Simulation::FindPairs(Fixture& fixture) {
  const auto isNewNeighbour = [&](const Fixture& other) {
    if (!MayMeet(fixture, other)) return false;
    // Both fixtures list a shared pair, so the shorter list is searched; a floor may have hundreds
    // of pairs where a crate on it has four.
    const Fixture& lonelier = fixture.pairs.size() < other.pairs.size() ? fixture : other;
    const Fixture& partner = &lonelier == &fixture ? other : fixture;
    return std::ranges::none_of(lonelier.pairs,
                                [&](Pair* pair) { return &pair->Other(lonelier) == &partner; });
  };
  for (Fixture* other : tree_.Near(fixture.leaf->volume, isNewNeighbour)) {
    Pair* pair = new Pair{&fixture, other};  // Both fixtures hold it, until Destroy.
    fixture.pairs.push_back(pair);
    other->pairs.push_back(pair);
  }
}

void Simulation::UpdatePair(Pair& pair, const Fixture& mover) {
  const bool wasContact = pair.IsContact();
  bool near = true;
  // A pair can be reached from both of its fixtures in one step but is tested only once. On the
  // second visit `wasContact` is already the new state, so a lost contact shows only on the first;
  // that visit therefore has to wake both sides below.
  if (pair.updated != step_) {
    pair.updated = step_;
    near = Intersect(pair.a->leaf->volume, pair.b->leaf->volume) && MayMeet(*pair.a, *pair.b);
    const bool touched = pair.touching;
    pair.touching = near && narrowPhase_.Collide(pair);
    if (pair.touching != touched) {
      report_.touches.push_back(Describe(pair, touched ? Touch::Phase::Exit : Touch::Phase::Enter));
    } else if (pair.IsContact()) {
      // Triggers never get here, so they report Enter and Exit but no Stay.
      report_.touches.push_back(Describe(pair, Touch::Phase::Stay));
    }
  }
  // Islands wake whatever a dynamic body touches. This wakes what scenery pushes, and what loses its support.
  Fixture& other = pair.Other(mover);
  // A kinematic platform that moves against a sleeping crate wakes it here, since islands grow
  // from dynamic bodies only.
  const bool disturbs = pair.IsContact() ? !mover.IsDynamic() : wasContact;
  if (disturbs && other.IsDynamic() && !other.body->awake) Wake(*other.body);
  if (wasContact && !pair.touching && mover.IsDynamic() && !mover.body->awake) Wake(*mover.body);
  if (!near) Destroy(pair);
}

void Simulation::Destroy(Pair& pair) {
  // Releasing needs the pair's algorithm, and both fixtures must forget the pair before its memory
  // goes. Reported touches point to fixtures rather than pairs, so they outlive this.
  narrowPhase_.Release(pair);
  std::erase(pair.a->pairs, &pair);
  std::erase(pair.b->pairs, &pair);
  delete &pair;
}

}  // namespace Engine::Sim
