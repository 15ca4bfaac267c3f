#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>
#include <limits>

#include "engine/physics/sim/body.h"

namespace Engine {
class Joint;
}

namespace Engine::Sim {

inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

/// A joint between two bodies, or between a body and the world.
struct Link {
  enum class Kind { Spring, Fixed, Hinge, Slider };

  Body* Other(const Body& one) const { return &one == a ? b : a; }

  Joint* owner = nullptr;
  Kind kind = Kind::Spring;
  Body* a = nullptr;
  Body* b = nullptr;  ///< Null for the world.
  /// Where the joint sits on each body. Hinges turn about x and sliders slide along it.
  btTransform frameA = btTransform::getIdentity();
  btTransform frameB = btTransform::getIdentity();

  double stiffness = 0;
  double damping = 0;
  double target = 0;  ///< Where the spring of a hinge (radians) or slider rests.
  /// A spring is slack within this range; a hinge (radians) or slider stops at its ends.
  double min = -kUnlimited;
  double max = kUnlimited;
  double maxSpeed = kUnlimited;  ///< The fastest that a spring closes in on its range.
  double breakForce = kUnlimited;
  bool bodiesCollide = false;

  uint64_t visited = 0;  ///< The last step that put it in an island.
};

/// A link as the solver's equations, for one step.
class LinkRows : public btTypedConstraint {
 public:
  LinkRows(Link& link, btRigidBody& world, double timeStep);

  Link& Source() const { return link_; }
  /// The force that held the bodies together, once solved.
  double Force() const { return feedback_.m_appliedForceBodyA.length(); }

 private:
  /// One way in which the bodies can move against each other.
  struct Freedom {
    btVector3 linear, angularA, angularB;
  };
  struct Row {
    Freedom freedom;
    double speed, softness, minImpulse, maxImpulse;
  };

  Freedom Along(const btVector3& axis, const btVector3& pointA, const btVector3& pointB) const;
  static Freedom About(const btVector3& axis);

  void AddSpring(const btVector3& pointA, const btVector3& pointB);
  void AddGuides(const btTransform& a, const btTransform& b);
  void Lock(const Freedom& freedom, double error);
  void Travel(const Freedom& freedom, double position);
  void Soften(const Freedom& freedom, double stretch, double damping, double minImpulse, double maxImpulse,
              double fastest = kUnlimited);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

  Link& link_;
  double timeStep_;
  int count_ = 0;
  std::array<Row, 8> rows_;
  btJointFeedback feedback_;
};

}  // namespace Engine::Sim
