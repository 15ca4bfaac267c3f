#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/sim/body.h"
#include "engine/physics/sim/shape.h"

namespace Engine {
class Collider;
}

namespace Engine::Sim {

struct Pair;

/// A shape placed in the world, alone or as part of a body.
struct Fixture {
  bool IsDynamic() const { return body && body->IsDynamic(); }

  std::optional<Impact> Cast(const Sweep& sweep) const {
    auto impact = shape.Cast(ToLocal(sweep));
    if (impact) *impact = ToWorld(*impact);
    return impact;
  }

  Sweep ToLocal(const Sweep& sweep) const {
    return {pose.invXform(sweep.origin), sweep.direction * pose.getBasis(), sweep.radius, sweep.length};
  }
  Impact ToWorld(const Impact& impact) const {
    return {impact.distance, pose * impact.point, pose.getBasis() * impact.normal};
  }

  std::optional<btVector3> Nearest(const btVector3& point, double reach) const {
    auto nearest = shape.Nearest(pose.invXform(point), reach);
    if (nearest) *nearest = pose * *nearest;
    return nearest;
  }

  Collider* owner = nullptr;
  Body* body = nullptr;
  int layer = 0;
  bool isTrigger = false;
  Shape shape;
  btTransform pose = btTransform::getIdentity();
  double friction = 0;
  double bounciness = 0;

  uint64_t id = 0;  ///< Breaks every tie, so that no result depends on addresses or on the tree's shape.
  btDbvtNode* leaf = nullptr;
  std::vector<Pair*> pairs;
  bool changed = false;     ///< Its pairs are due for a look.
  bool seeksPairs = false;  ///< It may have new neighbours.

  std::unique_ptr<btCollisionShape> bulletShape;  ///< Made when a contact first needs it.
  std::unique_ptr<btCollisionObject> anchor;      ///< Stands in for the body that a static fixture lacks.
};

}  // namespace Engine::Sim
