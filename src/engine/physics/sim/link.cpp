#include "engine/physics/sim/link.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sim {
namespace {

/// The share of a rigid joint's drift that one step takes back.
constexpr double kCorrection = 0.4;
constexpr double kAnyImpulse = 1e30;

/// The small rotation that takes `from` to `to`, as axis times angle.
btVector3 Twist(const btTransform& from, const btTransform& to) {
  const btQuaternion turn = to.getRotation() * from.getRotation().inverse();
  return btVector3(turn.x(), turn.y(), turn.z()) * (turn.w() < 0 ? -2 : 2);
}

}  // namespace

LinkRows::LinkRows(Link& link, btRigidBody& world, double timeStep)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, link.a->rigid, link.b ? link.b->rigid : world),
      link_(link),
      timeStep_(timeStep) {
  feedback_.m_appliedForceBodyA.setZero();
  if (link.breakForce != kUnlimited) setJointFeedback(&feedback_);
  const btTransform a = link.a->Origin() * link.frameA;
  const btTransform b = link.b ? link.b->Origin() * link.frameB : link.frameB;
  if (link.kind == Link::Kind::Spring) {
    AddSpring(a.getOrigin(), b.getOrigin());
  } else {
    AddGuides(a, b);
  }
}

LinkRows::Freedom LinkRows::Along(const btVector3& axis, const btVector3& pointA,
                                  const btVector3& pointB) const {
  return {axis, (pointA - m_rbA.getCenterOfMassPosition()).cross(axis),
          (pointB - m_rbB.getCenterOfMassPosition()).cross(axis)};
}

LinkRows::Freedom LinkRows::About(const btVector3& axis) { return {{0, 0, 0}, axis, axis}; }

void LinkRows::AddSpring(const btVector3& pointA, const btVector3& pointB) {
  const double length = pointA.distance(pointB);
  if (length < 1e-9) return;
  const Freedom freedom = Along((pointA - pointB) / length, pointA, pointB);
  if (link_.min >= link_.max)
    return Soften(freedom, length - link_.max, link_.damping, -kAnyImpulse, kAnyImpulse, link_.maxSpeed);
  // A slack spring still gets its row, undamped: it bites in the very step that takes it past its end.
  if (link_.min <= 0 || link_.max - length < length - link_.min) {
    const bool taut = length > link_.max;
    Soften(freedom, length - link_.max, taut ? link_.damping : 0, -kAnyImpulse, 0,
           taut ? link_.maxSpeed : kUnlimited);
  } else {
    const bool taut = length < link_.min;
    Soften(freedom, length - link_.min, taut ? link_.damping : 0, 0, kAnyImpulse,
           taut ? link_.maxSpeed : kUnlimited);
  }
}

void LinkRows::AddGuides(const btTransform& a, const btTransform& b) {
  const bool hinge = link_.kind == Link::Kind::Hinge;
  const btVector3 offset = a.getOrigin() - b.getOrigin();
  const btVector3 tilt = hinge ? b.getBasis().getColumn(0).cross(a.getBasis().getColumn(0)) : Twist(b, a);
  for (int i = 0; i < 3; ++i) {
    const btVector3 axis = b.getBasis().getColumn(i);
    const Freedom slide = Along(axis, a.getOrigin(), a.getOrigin());
    if (i == 0 && link_.kind == Link::Kind::Slider) {
      Travel(slide, offset.dot(axis));
    } else {
      Lock(slide, offset.dot(axis));
    }
    if (i == 0 && hinge) {
      const btVector3 pointer = a.getBasis().getColumn(1) * b.getBasis();
      Travel(About(axis), std::atan2(pointer.z(), pointer.y()));
    } else {
      Lock(About(axis), tilt.dot(axis));
    }
  }
}

void LinkRows::Lock(const Freedom& freedom, double error) {
  rows_[count_++] = {freedom, -kCorrection * error / timeStep_, 0, -kAnyImpulse, kAnyImpulse};
}

void LinkRows::Travel(const Freedom& freedom, double position) {
  Soften(freedom, position - link_.target, link_.damping, -kAnyImpulse, kAnyImpulse);
  // A stop allows just the speed that would reach it within the step.
  const auto reach = [&](double gap) { return (gap > 0 ? gap : kCorrection * gap) / timeStep_; };
  if (std::isfinite(link_.min)) rows_[count_++] = {freedom, -reach(position - link_.min), 0, 0, kAnyImpulse};
  if (std::isfinite(link_.max)) rows_[count_++] = {freedom, reach(link_.max - position), 0, -kAnyImpulse, 0};
}

// A spring and damper integrated implicitly, which is stable at any stiffness. The speed that it drives
// toward is the one at which spring and damper balance; `fastest` caps it, so that a spring stretched far
// reels in at a steady pace instead of flinging what it holds.
void LinkRows::Soften(const Freedom& freedom, double stretch, double damping, double minImpulse,
                      double maxImpulse, double fastest) {
  const double resistance = damping + timeStep_ * link_.stiffness;
  if (resistance <= 0) return;
  const double speed = std::clamp(-link_.stiffness * stretch / resistance, -fastest, fastest);
  rows_[count_++] = {freedom, speed, 1 / (timeStep_ * resistance), minImpulse, maxImpulse};
}

void LinkRows::getInfo1(btConstraintInfo1* info) { *info = {count_, 0}; }

void LinkRows::getInfo2(btConstraintInfo2* info) {
  for (int i = 0; i < count_; ++i) {
    const Row& row = rows_[i];
    const int at = i * info->rowskip;
    for (int axis = 0; axis < 3; ++axis) {
      info->m_J1linearAxis[at + axis] = row.freedom.linear[axis];
      info->m_J2linearAxis[at + axis] = -row.freedom.linear[axis];
      info->m_J1angularAxis[at + axis] = row.freedom.angularA[axis];
      info->m_J2angularAxis[at + axis] = -row.freedom.angularB[axis];
    }
    info->m_constraintError[at] = row.speed;
    info->cfm[at] = row.softness;
    info->m_lowerLimit[at] = row.minImpulse;
    info->m_upperLimit[at] = row.maxImpulse;
  }
}

}  // namespace Engine::Sim
