#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <vector>

namespace Engine {
class Rigidbody;
}

namespace Engine::Sim {

struct Fixture;
struct Link;

/// A rigid body. `rigid` stands at the centre of mass, which need not be the body's origin.
struct Body {
  Body();

  btTransform Origin() const;
  void SetOrigin(const btTransform& origin);
  /// Spreads the mass over the solid fixtures, as they stand now.
  void UpdateMass();
  bool IsDynamic() const { return !kinematic; }

  Rigidbody* owner = nullptr;
  btRigidBody rigid;
  std::vector<Fixture*> fixtures;
  std::vector<Link*> links;

  double mass = 1;
  double drag = 0;         ///< Per second.
  double angularDrag = 0;  ///< Per second.
  bool kinematic = false;
  bool useGravity = true;
  bool freezeRotation = false;

  btVector3 localCentre{0, 0, 0};
  bool massIsStale = true;
  bool awake = false;
  double restTime = 0;   ///< Seconds for which it has been nearly still.
  btTransform lastPose;  ///< Of `rigid`, when the last step ended.
  uint64_t visited = 0;  ///< The last step that put it in an island.
};

}  // namespace Engine::Sim
