/*
 * Takes in the caller's changes between steps and records what they disturb, without testing for
 * contacts itself. Bodies to simulate go on `awake_` and fixtures to test again on `changed_`; the
 * next step works through both. The flags `awake` and `changed` mirror membership of these lists
 * and keep them free of duplicates, so flag and list must change together.
 */
#include "engine/physics/sim/simulation.h"

namespace Engine::Sim {

// With a mass of 0 `world_` cannot be moved; it stands in for the second body of a link that has
// none.
Simulation::Simulation() : world_(0, nullptr, nullptr) { layersMet.fill(~0u); }

void Simulation::Add(Body& body) {
  body.lastPose = body.rigid.getWorldTransform();
  Wake(body);
}

void Simulation::Remove(Body& body) {
  if (body.awake) std::erase(awake_, &body);
  body.awake = false;
}

void Simulation::Move(Body& body, const btTransform& origin) {
  // Poses come back rounded to single precision; that is no reason to wake anything.
  constexpr double kRounding2 = 1e-12;
  const btTransform old = body.Origin();
  const btMatrix3x3 turn = origin.getBasis() - old.getBasis();
  // The tolerance grows with the distance from the origin, as rounding does: about 1e-6 at the
  // origin and 1e-4 at 1000 units out. Two rows of the rotation suffice, because they determine
  // the third.
  if (origin.getOrigin().distance2(old.getOrigin()) < kRounding2 * (1 + old.getOrigin().length2() / 100) &&
      turn[0].length2() + turn[1].length2() < kRounding2) {
    return;
  }
  body.SetOrigin(origin);
  Wake(body);
}

void Simulation::SetKinematic(Body& body, bool kinematic) {
  body.kinematic = kinematic;
  body.massIsStale = true;
  body.lastPose = body.rigid.getWorldTransform();
  // Sleeping drops the velocities and pending forces; waking restarts the rest timer and puts the
  // body back on the list.
  Sleep(body);
  Wake(body);
  for (Fixture* fixture : body.fixtures) {
    // A mesh is swapped for its hull while its body is dynamic.
    fixture->bulletShape.reset();
    for (Pair* pair : fixture->pairs) narrowPhase_.Release(*pair);
    MarkChanged(*fixture, true);
  }
}

void Simulation::Wake(Body& body) {
  body.restTime = 0;
  if (body.awake) return;
  body.awake = true;
  awake_.push_back(&body);
}

void Simulation::Sleep(Body& body) {
  Remove(body);
  body.rigid.setLinearVelocity({0, 0, 0});
  body.rigid.setAngularVelocity({0, 0, 0});
  body.rigid.clearForces();
}

void Simulation::Place(Fixture& fixture, const Shape& shape, const btTransform& pose) {
  const bool isNew = !fixture.leaf;
  const bool reshaped = isNew || !fixture.shape.Resembles(shape);
  if (!reshaped && fixture.pose == pose) return;
  if (isNew) {
    fixture.id = ++nextId_;
    if (fixture.body) fixture.body->fixtures.push_back(&fixture);
  }
  if (reshaped) {
    fixture.shape = shape;
    fixture.bulletShape.reset();
    if (fixture.body && !fixture.isTrigger) {
      fixture.body->massIsStale = true;
      Wake(*fixture.body);
    }
  }
  fixture.pose = pose;
  MarkChanged(fixture, tree_.Place(fixture));
}

void Simulation::SetLayer(Fixture& fixture, int layer) {
  if (fixture.layer == layer) return;
  fixture.layer = layer;
  if (fixture.leaf) MarkChanged(fixture, true);
}

void Simulation::Remove(Fixture& fixture) {
  if (!fixture.leaf) return;
  while (!fixture.pairs.empty()) {
    Pair& pair = *fixture.pairs.back();
    Fixture& other = pair.Other(fixture);
    // This has to come before Destroy, which deletes the pair. A body that leaned on the fixture
    // must wake to fall.
    if (pair.IsContact() && other.IsDynamic()) Wake(*other.body);
    Destroy(pair);
  }
  tree_.Remove(fixture);
  if (fixture.changed) std::erase(changed_, &fixture);
  fixture.changed = false;
  if (fixture.body) {
    std::erase(fixture.body->fixtures, &fixture);
    fixture.body->massIsStale = true;
    Wake(*fixture.body);
  }
}

void Simulation::Add(Link& link) {
  for (Body* body : {link.a, link.b}) {
    if (!body) continue;
    body->links.push_back(&link);
    Wake(*body);
  }
}

void Simulation::Remove(Link& link) {
  for (Body* body : {link.a, link.b}) {
    if (!body) continue;
    std::erase(body->links, &link);
    Wake(*body);
  }
  if (link.bodiesCollide) return;
  // MayMeet kept the two bodies from pairing while the link held, so they have to look for each
  // other now. Searching from one side is enough, as a pair is entered in both fixtures.
  for (Fixture* fixture : link.a->fixtures) MarkChanged(*fixture, true);
}

}  // namespace Engine::Sim
