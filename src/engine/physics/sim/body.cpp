/*
 * Converts between a body's origin and its centre of mass, and derives centre and inertia from its
 * solid fixtures, weighted by volume as if of one density.
 */
#include "engine/physics/sim/body.h"

#include "engine/physics/sim/fixture.h"

namespace Engine::Sim {
namespace {

/// Moments of inertia of a unit mass about `centre`, along the axes of the frame that `pose` is in.
btVector3 InertiaAbout(const btVector3& centre, const Shape& shape, const btTransform& pose) {
  const btVector3 own = shape.Inertia();
  const btVector3 offset = pose * shape.Centre() - centre;
  btVector3 inertia(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3& row = pose.getBasis()[axis];
    // The shape's own moments turned to this axis, plus the parallel axis term: an offset of (3,
    // 4, 0) adds 16, 9 and 25.
    inertia[axis] = (row * row).dot(own) + offset.length2() - offset[axis] * offset[axis];
  }
  return inertia;
}

}  // namespace

Body::Body() : rigid(1, nullptr, nullptr, {1, 1, 1}), lastPose(btTransform::getIdentity()) {}

btTransform Body::Origin() const {
  return btTransform(rigid.getWorldTransform().getBasis(), rigid.getWorldTransform() * -localCentre);
}

void Body::SetOrigin(const btTransform& origin) {
  rigid.setCenterOfMassTransform(btTransform(origin.getBasis(), origin * localCentre));
}

void Body::UpdateMass() {
  massIsStale = false;
  // Read before `localCentre` changes and restored at the end, so the object stays put while its
  // centre shifts.
  const btTransform origin = Origin();
  const btTransform toLocal = origin.inverse();
  double volume = 0;
  btVector3 moment(0, 0, 0);
  for (const Fixture* fixture : fixtures) {
    if (fixture->isTrigger) continue;
    volume += fixture->shape.Volume();
    moment += toLocal * (fixture->pose * fixture->shape.Centre()) * fixture->shape.Volume();
  }
  const btVector3 oldCentre = localCentre;
  // Volumes of 1 at x = 0 and 3 at x = 4 put the centre at x = 3.
  localCentre = volume > 0 ? moment / volume : btVector3(0, 0, 0);
  // Shifted alike, so that a new centre does not pass for movement since the last step.
  lastPose.setOrigin(lastPose * (localCentre - oldCentre));

  // Without solid fixtures a unit inertia stands in, as zero would stop all turning.
  btVector3 inertia = volume > 0 ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
  for (const Fixture* fixture : fixtures) {
    if (fixture->isTrigger) continue;
    inertia += InertiaAbout(localCentre, fixture->shape, toLocal * fixture->pose) *
               (fixture->shape.Volume() / volume);
  }
  // Bullet reads a zero as infinite.
  rigid.setMassProps(kinematic ? 0 : mass, inertia * (kinematic || freezeRotation ? 0 : mass));
  rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  SetOrigin(origin);
}

}  // namespace Engine::Sim
