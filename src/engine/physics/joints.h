// Joints tie the body on their own object to another body, or to the world.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace Engine {

class Physics;
class Rigidbody;

namespace Sim {
struct Link;
}

/// A joint takes hold in its first step, with the bodies as they stand then. It lets go while either body
/// is switched off, and for good when the other one is destroyed.
class Joint : public Component {
 public:
  static void Describe(Type<Joint>& type);

  Joint();
  ~Joint() override;

  Ref<Rigidbody> connectedBody;  ///< Empty for the world.
  Vec3 anchor{0};                ///< In its own object's space.
  /// In the connected body's space, or the world's. Without it: wherever `anchor` is at first.
  std::optional<Vec3> connectedAnchor;
  /// Beyond this force the joint is destroyed, and its object and the connected body's get `OnJointBreak`.
  /// 0 never breaks.
  float breakForce = 0;
  bool enableCollision = false;  ///< Between the two bodies.

  /// Call it after changing a field of a joint that already holds.
  void Apply();

 protected:
  /// Fills in what is special to the kind of joint.
  virtual void Configure(Sim::Link& link) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class Rigidbody;

  void Sync();
  void Detach();
  void PlaceFrames(Rigidbody& own);

  Physics* physics_ = nullptr;
  std::unique_ptr<Sim::Link> link_;
  Ref<Rigidbody> partner_;  ///< The body that the frames were measured against.
  bool measured_ = false;
  bool stale_ = false;
};

/// Pulls or pushes the two anchors back into a range of distances, and is slack within it.
class SpringJoint : public Joint {
 public:
  static void Describe(Type<SpringJoint>& type);

  float spring = 10;  ///< Force per unit of stretch.
  float damper = 0.2f;
  float minDistance = 0;
  float maxDistance = 0;
  /// Units/s: the fastest that it draws its ends back into range, however far out they are. 0 is no limit.
  float maxSpeed = 0;

 private:
  void Configure(Sim::Link& link) const override;
};

class FixedJoint : public Joint {
 private:
  void Configure(Sim::Link& link) const override;
};

/// A joint with one freedom, along or about `axis`. Its position is 0 where it took hold.
class GuidedJoint : public Joint {
 public:
  static void Describe(Type<GuidedJoint>& type);

  Vec3 axis{1, 0, 0};          ///< In its own object's space.
  std::optional<Vec2> limits;  ///< The lowest and highest position.
  float target = 0;            ///< The position that the spring pulls toward.
  float spring = 0;
  float damper = 0;

 protected:
  /// `unit` converts positions to the solver's.
  void Guide(Sim::Link& link, float unit) const;
};

/// Positions are in degrees, within -180..180; `spring` and `damper` are torques per radian.
class HingeJoint : public GuidedJoint {
 private:
  void Configure(Sim::Link& link) const override;
};

class SliderJoint : public GuidedJoint {
 private:
  void Configure(Sim::Link& link) const override;
};

}  // namespace Engine
