// One step of the simulation: forces, islands, the solver, movement and sleep.

#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/base/prefetch.h"
#include "engine/physics/sim/simulation.h"

namespace Engine::Sim {
namespace {

constexpr int kIterations = 16;
constexpr double kMaxSpeed = 500;      // Units/s.
constexpr double kMaxSpin = 35;        // Radians/s.
constexpr double kTeleportSpeed = 60;  // A kinematic body that covers more was put there, not driven.
constexpr double kRestSpeed = 0.04;
constexpr double kRestSpin = 0.06;
constexpr double kTimeToSleep = 0.6;

/// Also turns an overflow into a standstill, so that it cannot spread through an island.
btVector3 Limited(const btVector3& vector, double limit) {
  const double length = vector.length();
  if (!std::isfinite(length)) return {0, 0, 0};
  return length > limit ? vector * (limit / length) : vector;
}

// Drag comes first, so that it takes nothing from a weight at rest.
void Accelerate(Body& body, const btVector3& gravity, double timeStep) {
  btRigidBody& rigid = body.rigid;
  btVector3 acceleration = rigid.getTotalForce() * rigid.getInvMass();
  if (body.useGravity) acceleration += gravity;
  const btVector3 spinUp = rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque();
  const btVector3 velocity = rigid.getLinearVelocity() * std::exp(-body.drag * timeStep);
  const btVector3 spin = rigid.getAngularVelocity() * std::exp(-body.angularDrag * timeStep);
  rigid.setLinearVelocity(Limited(velocity + acceleration * timeStep, kMaxSpeed));
  rigid.setAngularVelocity(Limited(spin + spinUp * timeStep, body.freezeRotation ? 0 : kMaxSpin));
  rigid.clearForces();
}

}  // namespace

const StepReport& Simulation::Step(double timeStep) {
  ++step_;
  report_.touches.clear();
  report_.breakages.clear();
  for (size_t i = 0; i < awake_.size(); ++i) {
    Prefetch(Peek(awake_, i + kAhead));
    if (awake_[i]->massIsStale) awake_[i]->UpdateMass();
  }
  UpdateKinematics(timeStep);
  UpdatePairs();
  GatherIslands();
  for (Body* body : report_.moved) Accelerate(*body, gravity, timeStep);
  Solve(timeStep);
  for (Body* body : report_.moved) Advance(*body, timeStep);
  RestIslands();
  return report_;
}

// Code has already moved them. The solver is told how fast, so that they carry and shove what they touch.
void Simulation::UpdateKinematics(double timeStep) {
  for (size_t i = 0; i < awake_.size(); ++i) {
    Body& body = *awake_[i];
    if (body.IsDynamic()) continue;
    const btTransform pose = body.rigid.getWorldTransform();
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    if (pose == body.lastPose) {
      body.restTime = kTimeToSleep;
    } else {
      if (pose.getOrigin().distance(body.lastPose.getOrigin()) < kTeleportSpeed * timeStep) {
        btTransformUtil::calculateVelocity(body.lastPose, pose, timeStep, velocity, spin);
      }
      for (Link* link : body.links) {
        Body* other = link->Other(body);
        if (other && other->IsDynamic()) Wake(*other);
      }
    }
    body.rigid.setLinearVelocity(velocity);
    body.rigid.setAngularVelocity(spin);
    body.lastPose = pose;
  }
}

// An island is a group of dynamic bodies that touch or are joined. It wakes and sleeps as one.
void Simulation::GatherIslands() {
  std::vector<Body*>& bodies = report_.moved;
  bodies.clear();
  islandEnds_.clear();
  manifolds_.clear();
  links_.clear();
  for (size_t i = 0; i < awake_.size(); ++i) {
    Body& seed = *awake_[i];
    if (!seed.IsDynamic() || seed.visited == step_) continue;
    seed.visited = step_;
    bodies.push_back(&seed);
    for (size_t next = bodies.size() - 1; next < bodies.size(); ++next) GatherNeighbours(*bodies[next]);
    islandEnds_.push_back(bodies.size());
  }
}

void Simulation::GatherNeighbours(Body& body) {
  const auto join = [&](Body* other) {
    if (!other || !other->IsDynamic() || other->visited == step_) return;
    other->visited = step_;
    if (!other->awake) Wake(*other);
    report_.moved.push_back(other);
  };
  for (Link* link : body.links) {
    if (std::exchange(link->visited, step_) == step_) continue;
    links_.push_back(link);
    join(link->Other(body));
  }
  for (Fixture* fixture : body.fixtures) {
    for (Pair* pair : fixture->pairs) {
      if (!pair->IsContact() || !pair->manifold || std::exchange(pair->visited, step_) == step_) continue;
      manifolds_.push_back(pair->manifold);
      join(pair->Other(*fixture).body);
    }
  }
}

void Simulation::Solve(double timeStep) {
  if (links_.empty() && manifolds_.empty()) return;
  std::vector<btCollisionObject*> bodies;
  bodies.reserve(report_.moved.size());
  for (Body* body : report_.moved) bodies.push_back(&body->rigid);
  std::vector<btTypedConstraint*> joints;
  joints.reserve(links_.size());
  rows_.clear();
  rows_.reserve(links_.size());
  for (size_t i = 0; i < links_.size(); ++i) {
    Prefetch(Peek(links_, i + kAhead));
    if (const Link* next = Peek(links_, i + kJustAhead)) Prefetch(next->b);
    joints.push_back(&rows_.emplace_back(*links_[i], world_, timeStep));
  }

  btContactSolverInfo info;
  info.m_timeStep = timeStep;
  info.m_numIterations = kIterations;
  info.m_restitutionVelocityThreshold = 1.5;
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  solver_.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds_.data(),
                     static_cast<int>(manifolds_.size()), joints.data(), static_cast<int>(joints.size()),
                     info, nullptr, nullptr);

  for (const LinkRows& rows : rows_) {
    if (rows.Force() > rows.Source().breakForce) report_.breakages.push_back({&rows.Source(), rows.Force()});
  }
}

void Simulation::Advance(Body& body, double timeStep) {
  btRigidBody& rigid = body.rigid;
  const btVector3 velocity = Limited(rigid.getLinearVelocity(), kMaxSpeed);
  const btVector3 spin = Limited(rigid.getAngularVelocity(), kMaxSpin);
  rigid.setLinearVelocity(velocity);
  rigid.setAngularVelocity(spin);

  btTransform pose;
  btTransformUtil::integrateTransform(rigid.getWorldTransform(),
                                      velocity * FreeTravel(body, velocity * timeStep), spin, timeStep, pose);
  rigid.setCenterOfMassTransform(pose);
  const bool still = velocity.length() < kRestSpeed && spin.length() < kRestSpin;
  body.restTime = still ? body.restTime + timeStep : 0;
}

// The share of `motion` that a body can cover without tunnelling. A fast body is stopped just inside what it
// would hit and keeps its velocity, so the next step meets an ordinary contact at the true impact speed.
double Simulation::FreeTravel(const Body& body, const btVector3& motion) {
  constexpr double kCore = 0.7;  // Thinner than the shape, to clear the ground that it slides on.
  constexpr double kBite = 0.01;
  const double length = motion.length();
  double travel = length;
  for (const Fixture* fixture : body.fixtures) {
    const btVector3 half = fixture->shape.HalfSize();
    const double radius = half[half.minAxis()];
    if (fixture->isTrigger || length <= radius * (1 - kCore)) continue;
    const Sweep sweep{fixture->pose * fixture->shape.Centre(), motion / length, radius * kCore, length};
    const auto impact = tree_.Cast(sweep, [&](const Fixture& other) {
      if (other.isTrigger || !MayMeet(*fixture, other)) return false;
      // What flies along with it is not in its way.
      return !other.IsDynamic() || other.body->rigid.getLinearVelocity().dot(motion) <
                                       body.rigid.getLinearVelocity().dot(motion) / 2;
    });
    if (!impact) continue;
    const double approach = std::max(-sweep.direction.dot(impact->normal), 0.5);
    const double skin = std::max(radius - sweep.radius - kBite, 0.0) / approach;
    travel = std::min(travel, std::max(impact->distance - skin, impact->distance / 2));
  }
  return length > 0 ? travel / length : 1;
}

void Simulation::RestIslands() {
  const auto isRested = [](const Body* body) { return body->restTime >= kTimeToSleep; };
  size_t begin = 0;
  for (const size_t end : islandEnds_) {
    const std::span island(report_.moved.data() + begin, end - begin);
    begin = end;
    if (!std::ranges::all_of(island, isRested)) continue;
    for (Body* body : island) {
      body->awake = false;  // Spares Sleep its search of the list, which is swept below.
      Sleep(*body);
    }
  }
  for (Body* body : awake_) {
    if (!body->IsDynamic() && isRested(body)) body->awake = false;
  }
  std::erase_if(awake_, [](const Body* body) { return !body->awake; });
}

}  // namespace Engine::Sim
