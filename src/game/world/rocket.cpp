/*
 * Flies fireworks rockets and launches them at random intervals. In a rocket the coroutine keeps
 * the time and OnFrame does the moving, with isMoving_ as the link between them. The spawner loops
 * without an end and keeps no list of its rockets, as each destroys itself after its burst.
 */
#include "game/world/rocket.h"

#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(Rocket);
ENGINE_TYPE(RocketSpawner);

void Rocket::Describe(Type<Rocket>& type) {
  type.Field("trailEffect", &Rocket::trailEffect)
      .Field("explosionEffect", &Rocket::explosionEffect)
      .Field("speed", &Rocket::speed)
      .Field("travelTimeMin", &Rocket::travelTimeMin)
      .Field("travelTimeMax", &Rocket::travelTimeMax)
      .Field("explosionDelay", &Rocket::explosionDelay)
      .Property("isMoving", &Rocket::isMoving_);
}

void Rocket::OnStart() {
  isMoving_ = true;
  trailEffect->Play();
  StartSequence(RocketCoroutine());
}

void Rocket::OnFrame() {
  Transform& self = GetTransform();
  // The path follows the rocket's own up direction, so the tilt given at launch decides where it
  // goes.
  if (isMoving_) self.SetPosition(self.Position() + self.Up() * speed * Time::Delta());
}

// With a travel time of 2 s and a delay of 0.5 s, the rocket stops at 2 s, bursts at 2.5 s and is
// destroyed at 5.5 s, after the afterglow.
Sequence Rocket::RocketCoroutine() {
  constexpr float kAfterglow = 3;
  co_await Seconds(Random::Shared().Range(travelTimeMin, travelTimeMax));
  isMoving_ = false;
  trailEffect->Stop();
  co_await Seconds(explosionDelay);
  explosionEffect->Play();
  co_await Seconds(kAfterglow);
  Destroy(&Owner());
}

void RocketSpawner::Describe(Type<RocketSpawner>& type) {
  type.Field("RocketPrefab", &RocketSpawner::RocketPrefab)
      .Field("spawnIntervalMin", &RocketSpawner::spawnIntervalMin)
      .Field("spawnIntervalMax", &RocketSpawner::spawnIntervalMax)
      .Field("angleMin", &RocketSpawner::angleMin)
      .Field("angleMax", &RocketSpawner::angleMax)
      .Operation("SpawnRocket", &RocketSpawner::SpawnRocket);
}

void RocketSpawner::SpawnRocket() {
  // Only the z angle varies, and the random tilt is added to the spawner's own rotation. With
  // limits of -10 and 10 and a spawner turned to 5, rockets leave between -5 and 15.
  const Vec3 angles = GetTransform().EulerAngles() + kForward * Random::Shared().Range(angleMin, angleMax);
  Instantiate(*RocketPrefab, GetTransform().Position(), FromEuler(angles)).SetActive(true);
}

Sequence RocketSpawner::SpawnRocketCoroutine() {
  while (true) {
    SpawnRocket();
    // A new wait is drawn for each round, so the launches keep no fixed rhythm unless both limits
    // are equal.
    co_await Seconds(Random::Shared().Range(spawnIntervalMin, spawnIntervalMax));
  }
}

}  // namespace Scripts
