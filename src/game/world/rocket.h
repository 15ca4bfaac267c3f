// Fireworks.
#pragma once

#include "game/core/script.h"

namespace Engine {
class ParticleSystem;
}

namespace Scripts {

/// Climbs along its up direction for a while, hangs, and bursts.
class Rocket : public Component {
 public:
  static void Describe(Type<Rocket>& type);

  Ref<ParticleSystem> trailEffect;
  Ref<ParticleSystem> explosionEffect;
  float speed = 0;          ///< Units/s.
  float travelTimeMin = 0;  ///< Seconds, like the next two.
  float travelTimeMax = 0;
  float explosionDelay = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
  Sequence RocketCoroutine();

  bool isMoving_ = false;
};

/// Launches rockets for as long as it is active, the first at once.
class RocketSpawner : public Component {
 public:
  static void Describe(Type<RocketSpawner>& type);

  void SpawnRocket();

  Ref<SceneObject> RocketPrefab;
  float spawnIntervalMin = 0;  ///< Seconds.
  float spawnIntervalMax = 0;
  float angleMin = 0;  ///< The tilt about its z axis.
  float angleMax = 0;

 private:
  void OnStart() override { StartSequence(SpawnRocketCoroutine()); }
  Sequence SpawnRocketCoroutine();
};

}  // namespace Scripts
