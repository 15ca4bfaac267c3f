#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Joint;
class Physics;

namespace Sim {
struct Body;
}

/// Hands its object to the simulation, with the colliders at and below it. Code may still move the
/// transform, and the body goes along. A value that is not finite raises an error and changes nothing.
class Rigidbody : public Component {
 public:
  static void Describe(Type<Rigidbody>& type);

  Rigidbody();
  ~Rigidbody() override;

  float Mass() const;
  void SetMass(float mass);
  /// Rates per second: a drag of 1 leaves 1/e of the velocity after a second.
  float Drag() const;
  void SetDrag(float drag);
  float AngularDrag() const;
  void SetAngularDrag(float drag);
  bool UseGravity() const;
  void SetUseGravity(bool useGravity);
  /// A kinematic body is moved by its transform alone. It pushes others, takes no forces, and reads as
  /// having no velocity.
  bool IsKinematic() const;
  void SetKinematic(bool kinematic);
  /// Only code turns it.
  bool FreezeRotation() const;
  void SetFreezeRotation(bool freeze);

  /// Where its object is, without the smoothing between steps.
  Vec3 Position() const;
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians per second, about world axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);

  /// Forces act over the next step; impulses change the velocity at once.
  void AddForce(Vec3 force);
  void AddForceAtPosition(Vec3 force, Vec3 position);
  void AddImpulse(Vec3 impulse);
  void AddImpulseAtPosition(Vec3 impulse, Vec3 position);

  /// A kinematic body sleeps while it is not being moved.
  bool IsSleeping() const;
  /// Until something pushes or touches it.
  void Sleep();
  void WakeUp();

 private:
  friend class Collider;
  friend class Joint;
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved(MoveCause cause) override;

  /// Checks a push and wakes the body for it; false when it has no effect.
  bool Accepts(Vec3 push, Vec3 position = Vec3(0));
  /// From the centre of mass to a point of the world.
  Vec3 LeverTo(Vec3 position);
  void Sync();
  void QueueWrite();
  void WritePose();

  Physics* physics_ = nullptr;
  std::unique_ptr<Sim::Body> body_;
  std::vector<Ref<Joint>> waitingJoints_;  ///< They hold again once it is switched on.
  bool stale_ = false;
  bool queued_ = false;
};

}  // namespace Engine
