/*
 * Builds a simulation link from a joint's fields and keeps it while both ends are running. `Apply`
 * queues the joint, and `Sync` takes the old link out, lets the concrete joint fill in its kind
 * and limits through `Configure`, places the two frames, checks the result and adds it. A link
 * whose `a` is null is not in the simulation, which is how `Detach` knows that there is nothing to
 * remove.
 */
#include "engine/physics/joints.h"

#include "engine/base/error.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sim/convert.h"
#include "engine/physics/sim/simulation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

using Sim::ToBullet;

namespace {

bool IsSound(const Sim::Link& link) {
  // One infinite or NaN term makes the whole sum infinite or NaN, so a single test covers them
  // all. The determinant brings in the rotation, which a bad axis would spoil.
  const double sum = link.stiffness + link.damping + link.target + link.frameA.getOrigin().length2() +
                     link.frameB.getOrigin().length2() + link.frameA.getBasis().determinant();
  // Only a spring needs finite ends, since the other kinds may be unlimited. A NaN end still fails
  // for them, because `min <= max` is then false.
  const bool hasRange = link.kind != Sim::Link::Kind::Spring || std::isfinite(link.min + link.max);
  return std::isfinite(sum) && hasRange && link.stiffness >= 0 && link.damping >= 0 && link.min <= link.max;
}

}  // namespace

ENGINE_TYPE(Joint);
ENGINE_TYPE(SpringJoint);
ENGINE_TYPE(FixedJoint);
ENGINE_TYPE(HingeJoint);
ENGINE_TYPE(SliderJoint);

void Joint::Describe(Type<Joint>& type) {
  type.Field("connectedBody", &Joint::connectedBody)
      .Field("anchor", &Joint::anchor)
      .Field("connectedAnchor", &Joint::connectedAnchor)
      .Field("breakForce", &Joint::breakForce)
      .Field("enableCollision", &Joint::enableCollision);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
  physics_ = &Physics::Instance();
  Apply();
}

void Joint::OnDisable() { Detach(); }

void Joint::Apply() {
  if (physics_ && !std::exchange(stale_, true)) physics_->staleJoints_.emplace_back(this);
}

void Joint::Detach() {
  if (!link_ || !link_->a) return;
  physics_->simulation_->Remove(*link_);
  link_->a = link_->b = nullptr;
}

void Joint::Sync() {
  stale_ = false;
  // The old link comes out before its fields change, and the early returns below leave the joint
  // without a hold.
  Detach();
  if (!IsRunning() || connectedBody.WasDestroyed()) return;
  Rigidbody* own = Owner().Get<Rigidbody>();
  if (!own) throw Error("a joint needs a Rigidbody on its object");
  if (own == connectedBody) return;
  for (Rigidbody* body : {own, connectedBody.Get()}) {
    // The joint leaves itself with the first of its bodies that isn't running, and makes no link
    // this time.
    if (body && !body->IsRunning()) return body->waitingJoints_.push_back(this);
  }

  if (!link_) link_ = std::make_unique<Sim::Link>();
  link_->owner = this;
  link_->breakForce = breakForce > 0 ? breakForce : Sim::kUnlimited;
  link_->bodiesCollide = enableCollision;
  Configure(*link_);
  // `PlaceFrames` builds on the rotation that `Configure` may have given `frameA`, so it has to
  // come second.
  PlaceFrames(*own);
  if (!IsSound(*link_)) throw Error("the joint has a value that is negative, out of order or not finite");
  // Set only after the check, so that a joint that failed it still counts as detached.
  link_->a = own->body_.get();
  link_->b = connectedBody ? connectedBody->body_.get() : nullptr;
  physics_->simulation_->Add(*link_);
}

void Joint::PlaceFrames(Rigidbody& own) {
  const Pose a = own.GetTransform().SteppedPose();
  const Pose b = connectedBody ? connectedBody->GetTransform().SteppedPose() : Pose();
  link_->frameA.setOrigin(ToBullet(anchor * a.scale));
  // The rest position is measured once for a partner. Measuring again at a later `Apply` would
  // make wherever the bodies have drifted to the new zero.
  if (!measured_ || partner_.Get() != connectedBody.Get()) {
    // Expresses the joint's frame in the partner's space: with this body at x = 1, the partner at
    // x = 4, neither turned and a zero anchor, `frameB` lies at x = -3.
    link_->frameB = ToBullet(b).inverse() * ToBullet(a) * link_->frameA;
  }
  measured_ = true;
  partner_ = connectedBody;
  if (connectedAnchor) link_->frameB.setOrigin(ToBullet(*connectedAnchor * b.scale));
}

void SpringJoint::Describe(Type<SpringJoint>& type) {
  type.Inherit<Joint>()
      .Field("spring", &SpringJoint::spring)
      .Field("damper", &SpringJoint::damper)
      .Field("minDistance", &SpringJoint::minDistance)
      .Field("maxDistance", &SpringJoint::maxDistance)
      .Field("maxSpeed", &SpringJoint::maxSpeed);
}

void SpringJoint::Configure(Sim::Link& link) const {
  link.kind = Sim::Link::Kind::Spring;
  link.stiffness = spring;
  link.damping = damper;
  link.min = minDistance;
  link.max = maxDistance;
  link.maxSpeed = maxSpeed > 0 ? maxSpeed : Sim::kUnlimited;
}

void FixedJoint::Configure(Sim::Link& link) const { link.kind = Sim::Link::Kind::Fixed; }

void GuidedJoint::Describe(Type<GuidedJoint>& type) {
  type.Inherit<Joint>()
      .Field("axis", &GuidedJoint::axis)
      .Field("limits", &GuidedJoint::limits)
      .Field("target", &GuidedJoint::target)
      .Field("spring", &GuidedJoint::spring)
      .Field("damper", &GuidedJoint::damper);
}

void GuidedJoint::Guide(Sim::Link& link, float unit) const {
  // The link's free axis is the X of its frame, so that is turned onto `axis`.
  link.frameA.setRotation(ToBullet(FromToRotation(kRight, Normalized(axis))));
  link.stiffness = spring;
  link.damping = damper;
  link.target = target * unit;
  // For a hinge, limits of -90 and 45 degrees become about -1.571 and 0.785 radians.
  link.min = limits ? limits->x * unit : -Sim::kUnlimited;
  link.max = limits ? limits->y * unit : Sim::kUnlimited;
}

void HingeJoint::Configure(Sim::Link& link) const {
  link.kind = Sim::Link::Kind::Hinge;
  Guide(link, kDegToRad);
}

void SliderJoint::Configure(Sim::Link& link) const {
  link.kind = Sim::Link::Kind::Slider;
  Guide(link, 1);
}

}  // namespace Engine
