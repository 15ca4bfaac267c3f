/*
 * Ties a scene component to its Bullet body: setters store into `body_`, and what alters mass,
 * centre or inertia only marks them stale until `UpdateMass` runs. Poses travel both ways. A move
 * made by code lists the body with `Physics`, whose sync hands the transform to the simulation,
 * and `WritePose` carries the solver's result back. `physics_` is null until the first `OnEnable`
 * and stays set after `OnDisable`, so what needs the simulation tests `IsRunning()` as well.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/sim/convert.h"
#include "engine/physics/sim/simulation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

using Sim::FromBullet;
using Sim::ToBullet;

namespace {

// Throws before the caller assigns, so a refused value leaves the old drag in place.
float CheckedDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0) throw Error("a drag must be 0 or more, not {}", drag);
  return drag;
}

}  // namespace

ENGINE_TYPE(Rigidbody);

void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Field("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
      .Field("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
      .Field("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
      .Field("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
      .Field("freezeRotation", &Rigidbody::FreezeRotation, &Rigidbody::SetFreezeRotation)
      .Property("Velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity)
      .Property("AngularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity)
      .Property("IsSleeping", &Rigidbody::IsSleeping)
      .Operation("AddImpulse", &Rigidbody::AddImpulse)
      .Operation("WakeUp", &Rigidbody::WakeUp);
}

Rigidbody::Rigidbody() : body_(std::make_unique<Sim::Body>()) {
  body_->owner = this;
  body_->angularDrag = 0.2;
}

// Defined here because the header only declares `Sim::Body`, which `unique_ptr` must see whole to
// delete.
Rigidbody::~Rigidbody() = default;

float Rigidbody::Mass() const { return static_cast<float>(body_->mass); }

void Rigidbody::SetMass(float mass) {
  // The limit is 1e-6, not just 0: Bullet takes a mass of 0 as immovable, and `AddImpulse` divides
  // by it.
  if (!std::isfinite(mass) || mass < 1e-6f) throw Error("a mass must be above 0, not {}", mass);
  body_->mass = mass;
  body_->massIsStale = true;
  WakeUp();
}

float Rigidbody::Drag() const { return static_cast<float>(body_->drag); }
void Rigidbody::SetDrag(float drag) { body_->drag = CheckedDrag(drag); }
float Rigidbody::AngularDrag() const { return static_cast<float>(body_->angularDrag); }
void Rigidbody::SetAngularDrag(float drag) { body_->angularDrag = CheckedDrag(drag); }
bool Rigidbody::UseGravity() const { return body_->useGravity; }

void Rigidbody::SetUseGravity(bool useGravity) {
  // Wakes only on a change, so setting the same value again lets a sleeping body sleep on.
  if (std::exchange(body_->useGravity, useGravity) != useGravity) WakeUp();
}

bool Rigidbody::IsKinematic() const { return body_->kinematic; }

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == IsKinematic()) return;
  // A running body is switched by the simulation; otherwise the flags are enough, as `UpdateMass`
  // passes them on to Bullet.
  if (IsRunning() && physics_) return physics_->simulation_->SetKinematic(*body_, kinematic);
  body_->kinematic = kinematic;
  body_->massIsStale = true;
}

bool Rigidbody::FreezeRotation() const { return body_->freezeRotation; }

void Rigidbody::SetFreezeRotation(bool freeze) {
  body_->freezeRotation = freeze;
  body_->massIsStale = true;
  WakeUp();
}

Vec3 Rigidbody::Position() const { return GetTransform().SteppedPose().position; }

Vec3 Rigidbody::Velocity() const {
  return IsKinematic() ? Vec3(0) : FromBullet(body_->rigid.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  Accepts(velocity);
  // The answer of `Accepts` is ignored on purpose: it is false for a zero velocity, which must
  // still be able to stop the body.
  if (!IsKinematic()) body_->rigid.setLinearVelocity(ToBullet(velocity));
}

Vec3 Rigidbody::AngularVelocity() const {
  return IsKinematic() ? Vec3(0) : FromBullet(body_->rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  Accepts(velocity);
  if (!IsKinematic()) body_->rigid.setAngularVelocity(ToBullet(velocity));
}

void Rigidbody::AddForce(Vec3 force) {
  if (Accepts(force)) body_->rigid.applyCentralForce(ToBullet(force));
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position) {
  if (Accepts(force, position)) body_->rigid.applyForce(ToBullet(force), ToBullet(LeverTo(position)));
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  // An impulse of 6 on a mass of 2 adds 3 to the velocity. `Mass()` is current even while Bullet's
  // own copy is stale.
  if (Accepts(impulse)) SetVelocity(Velocity() + impulse / Mass());
}

void Rigidbody::AddImpulseAtPosition(Vec3 impulse, Vec3 position) {
  if (Accepts(impulse, position)) body_->rigid.applyImpulse(ToBullet(impulse), ToBullet(LeverTo(position)));
}

bool Rigidbody::Accepts(Vec3 push, Vec3 position) {
  if (!IsFinite(push) || !IsFinite(position))
    throw Error("{} got a velocity or force that is not finite", Path());
  // Tested after the finite check, so that a bad value raises its error on a kinematic or disabled
  // body too. Past this line `physics_` is set, which `LeverTo` relies on.
  if (IsKinematic() || IsZero(push) || !IsRunning() || !physics_) return false;
  WakeUp();
  return true;
}

Vec3 Rigidbody::LeverTo(Vec3 position) {
  // Pending moves and a stale mass both shift the centre of mass, so they are settled before it is
  // read. With the centre at x = 1, a point at x = 3 gives a lever of 2.
  if (stale_ || body_->massIsStale) physics_->Sync();
  if (body_->massIsStale) body_->UpdateMass();
  return FromBullet(ToBullet(position) - body_->rigid.getCenterOfMassPosition());
}

// A body that code has moved counts as awake before the simulation has heard of it.
bool Rigidbody::IsSleeping() const { return !body_->awake && !stale_; }

void Rigidbody::Sleep() {
  if (!IsRunning() || !physics_) return;
  // Pending moves go in first, as a body still stale would not read as sleeping.
  physics_->Sync();
  physics_->simulation_->Sleep(*body_);
}

void Rigidbody::WakeUp() {
  if (IsRunning() && physics_) physics_->simulation_->Wake(*body_);
}

void Rigidbody::OnEnable() {
  physics_ = &Physics::Instance();
  body_->SetOrigin(ToBullet(GetTransform().SteppedPose()));
  physics_->simulation_->Add(*body_);
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->OnParentChanged();
  // The list is emptied before the loop, so a joint that has to wait again can join it without
  // disturbing the iteration.
  for (const Ref<Joint>& joint : std::exchange(waitingJoints_, {})) {
    if (joint) joint->Apply();
  }
}

void Rigidbody::OnDisable() {
  while (!body_->fixtures.empty()) body_->fixtures.back()->owner->Detach();
  // Ends only because each `Detach` takes its link off the body. The joint is remembered first,
  // while the link still leads to it.
  while (!body_->links.empty()) {
    waitingJoints_.emplace_back(body_->links.back()->owner);
    waitingJoints_.back()->Detach();
  }
  physics_->simulation_->Remove(*body_);
}

void Rigidbody::OnMoved(MoveCause cause) {
  if (!physics_) return;
  // A dynamic body carried along by a solver's move, as below another body, keeps its own pose and
  // has it written back. A kinematic one follows its transform instead.
  if (cause == MoveCause::Solver && !IsKinematic()) return QueueWrite();
  if (!std::exchange(stale_, true)) physics_->staleBodies_.emplace_back(this);
}

void Rigidbody::Sync() {
  // A disabled body just drops the mark, since `OnEnable` reads the transform afresh.
  stale_ = false;
  if (IsRunning()) physics_->simulation_->Move(*body_, ToBullet(GetTransform().SteppedPose()));
}

void Rigidbody::QueueWrite() {
  if (!std::exchange(queued_, true)) physics_->unwritten_.push_back(this);
}

void Rigidbody::WritePose() {
  // The transform wants the origin, not the centre of mass at which `rigid` stands.
  const btTransform origin = body_->Origin();
  GetTransform().SetPositionAndRotation(FromBullet(origin.getOrigin()), FromBullet(origin.getRotation()),
                                        MoveCause::Solver);
  // Cleared last: should the move above come back through `OnMoved`, the flag still set keeps the
  // body from being queued again.
  queued_ = false;
}

}  // namespace Engine
