#pragma once

#include <array>
#include <vector>

#include "engine/physics/sim/fixture_tree.h"
#include "engine/physics/sim/link.h"
#include "engine/physics/sim/narrow_phase.h"
#include "engine/physics/sim/soft_solver.h"

namespace Engine::Sim {

/// Something that happened between two fixtures in a step.
struct Touch {
  enum class Phase { Enter, Stay, Exit };

  Phase phase;
  Fixture* a;
  Fixture* b;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};    ///< From b toward a.
  btVector3 velocity{0, 0, 0};  ///< Of b as a saw it, before they pushed each other.
};

struct Breakage {
  Link* link;
  double force;
};

/// What a step did. The pointers are good until something is removed.
struct StepReport {
  std::vector<Body*> moved;
  std::vector<Touch> touches;
  std::vector<Breakage> breakages;
};

/// Steps Bullet's tree, narrow phase and solver over what is awake. Bullet's own world visits every object
/// and joint in every step and filters by body; here a resting web costs nothing, and each collider of a
/// body has its own layer. Bodies, fixtures and links belong to the caller.
class Simulation {
 public:
  Simulation();

  void Add(Body& body);
  /// Its fixtures and links must have been removed.
  void Remove(Body& body);
  /// Puts a body where code wants it.
  void Move(Body& body, const btTransform& origin);
  void SetKinematic(Body& body, bool kinematic);
  void Wake(Body& body);
  void Sleep(Body& body);

  /// Adds a fixture, or changes its shape and pose.
  void Place(Fixture& fixture, const Shape& shape, const btTransform& pose);
  void SetLayer(Fixture& fixture, int layer);
  void Remove(Fixture& fixture);

  void Add(Link& link);
  void Remove(Link& link);

  const StepReport& Step(double timeStep);
  FixtureTree& Tree() { return tree_; }

  btVector3 gravity{0, 0, 0};
  std::array<uint32_t, 32> layersMet;  ///< For each layer, a mask of the layers that it meets.

 private:
  // simulation_pairs.cpp
  bool MayMeet(const Fixture& a, const Fixture& b) const;
  void MarkChanged(Fixture& fixture, bool seekPairs);
  void UpdatePairs();
  void FindPairs(Fixture& fixture);
  void UpdatePair(Pair& pair, const Fixture& mover);
  void Destroy(Pair& pair);

  // simulation_step.cpp
  void UpdateKinematics(double timeStep);
  void GatherIslands();
  void GatherNeighbours(Body& body);
  void Solve(double timeStep);
  void Advance(Body& body, double timeStep);
  double FreeTravel(const Body& body, const btVector3& motion);
  void RestIslands();

  FixtureTree tree_;
  NarrowPhase narrowPhase_;
  SoftSolver solver_;
  btRigidBody world_;
  uint64_t step_ = 0;
  uint64_t nextId_ = 0;

  std::vector<Body*> awake_;
  std::vector<Fixture*> changed_;

  // What the current step works on. `report_.moved` lists its bodies island by island.
  StepReport report_;
  std::vector<size_t> islandEnds_;
  std::vector<btPersistentManifold*> manifolds_;
  std::vector<Link*> links_;
  std::vector<LinkRows> rows_;
};

}  // namespace Engine::Sim
