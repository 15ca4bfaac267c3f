/*
 * Emits particles over time and draws them as one batch of quads. `OnLateFrame` advances the
 * clock, drops the dead and emits what is due, while `Submit` works out where each particle is
 * from its birth state and age. Nothing is integrated from frame to frame, so a particle's course
 * doesn't depend on the frame rate. Both sides share `clock_`, which stands still while nothing
 * plays or lives.
 */
#include "engine/render/particle_system.h"

#include "engine/geometry/curve.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// No factors at all count as a constant 1.
float OverLife(const std::vector<float>& factors, float share) {
  return factors.empty() ? 1 : SampleLinear(factors, share);
}

}  // namespace

ENGINE_TYPE(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("emitting", &ParticleSystem::emitting)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("rate", &ParticleSystem::rate)
      .Field("burst", &ParticleSystem::burst)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("unscaledTime", &ParticleSystem::unscaledTime)
      .Field("shape", &ParticleSystem::shape)
      .Field("extent", &ParticleSystem::extent)
      .Field("spread", &ParticleSystem::spread)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("spin", &ParticleSystem::spin)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("wander", &ParticleSystem::wander)
      .Field("stretch", &ParticleSystem::stretch)
      .Field("facing", &ParticleSystem::facing)
      .Field("colors", &ParticleSystem::colors)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
      .Field("texture", &ParticleSystem::texture)
      .Field("material", &ParticleSystem::material)
      .Property("IsPlaying", &ParticleSystem::IsPlaying)
      .Property("ParticleCount", &ParticleSystem::ParticleCount)
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Emit", &ParticleSystem::Emit);
}

// Taking the next seed gives each system a random sequence of its own, which repeats if systems
// are created in the same order from the same first seed.
void ParticleSystem::OnCreate() { random_ = Random(World::Current().Get<Renderer>().Contents().nextSeed++); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) playing_ = burstIsDue_ = true;
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  particles_.clear();
  playing_ = burstIsDue_ = false;
  runTime_ = 0;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
    system->playing_ = system->burstIsDue_ = true;
    system->runTime_ = 0;
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  const float delta = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  clock_ += delta;
  // The dead go before anything is emitted, so that their places under `maxParticles` are free
  // again in this frame.
  std::erase_if(particles_, [&](const Particle& p) { return clock_ - p.bornAt >= p.lifetime; });
  if (!playing_) return;

  // Fractions carry over: a rate of 10 at 0.016 seconds a frame owes 0.16 each time, so the
  // seventh frame reaches 1.12, emits one and keeps 0.12.
  owed_ += rate * delta + (std::exchange(burstIsDue_, false) ? static_cast<float>(burst) : 0);
  const float due = std::floor(owed_);
  owed_ -= due;
  // With `emitting` off the due particles are dropped, not saved up for later.
  if (emitting) Emit(static_cast<int>(due));

  runTime_ += delta;
  if (runTime_ < duration) return;
  runTime_ = 0;
  // A looping system begins its next run with a burst in the next frame. Otherwise emission ends
  // here, and the clock runs on until the last particle has died.
  playing_ = burstIsDue_ = looping;
}

Vec3 ParticleSystem::StartingPlace() {
  if (shape == Shape::Sphere) return random_.InsideUnitSphere() * extent;
  const Vec3 box{random_.Range(-1, 1), random_.Range(-1, 1), random_.Range(-1, 1)};
  // A ring takes its angle from the box's x, from -180 to 180 degrees, and its height from y,
  // which makes it an upright band without a filling.
  return (shape == Shape::Box ? box : Vec3(std::cos(box.x * kPi), box.y, std::sin(box.x * kPi))) * extent;
}

void ParticleSystem::Emit(int count) {
  const auto draw = [&](Vec2 range) { return random_.Range(range.x, range.y); };
  for (; count > 0 && ParticleCount() < maxParticles; --count) {
    // Drawing the cosine evenly, and not the angle, spreads directions evenly over the cap, with
    // no crowding around its middle. A spread of 180 gives -1 to 1, the whole sphere.
    const float rise = random_.Range(std::cos(spread * kDegToRad), 1), turn = random_.Range(0, 2 * kPi);
    const float outward = std::sqrt(std::max(1 - rise * rise, 0.f));
    const Vec3 direction(std::cos(turn) * outward, rise, std::sin(turn) * outward);
    // Braces evaluate their entries from left to right, so reordering these draws changes what a
    // seed yields. The least lifetime of 0.01 keeps the division by it in `AddToBatch` finite.
    Particle particle{
        StartingPlace(), direction * draw(speed),  clock_, std::max(draw(lifetime), 0.01f), draw(size),
        draw(spin),      random_.Range(0, 2 * kPi)};
    if (!colors.empty()) particle.color = colors[random_.Index(colors.size())];
    // World space particles are converted once, at birth, and so stay behind when the object
    // moves; the others are converted at each draw.
    if (worldSpace) {
      particle.origin = GetTransform().PointToWorld(particle.origin);
      particle.velocity = GetTransform().DirectionToWorld(particle.velocity);
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::AddToBatch(const Particle& particle, const View& view, const BatchState& state) {
  const float age = static_cast<float>(clock_ - particle.bornAt), share = age / particle.lifetime;
  // The solution of motion under gravity and linear drag, with `kept` as the share left of the
  // starting velocity's difference from the terminal one. Gravity 10 and drag 2 end in a fall of 5
  // units a second. Drag has a floor since it is a divisor.
  const float rate = std::max(drag, 0.01f), kept = std::exp(-rate * age);
  const Vec3 terminal(0, -gravity / rate, 0);
  Vec3 velocity = terminal + (particle.velocity - terminal) * kept;
  Vec3 position = particle.origin + terminal * age + (particle.velocity - terminal) * ((1 - kept) / rate);
  const Vec3 sway = glm::sin(Vec3(1.7f, 1.1f, 2.3f) * age + Vec3(1, 3, 7) * particle.phase);
  // The sway grows in over the first second, so that particles don't start away from their
  // birthplace.
  position += sway * (wander * std::min(age, 1.f));
  if (!worldSpace) {
    position = GetTransform().PointToWorld(position);
    velocity = GetTransform().DirectionToWorld(velocity);
  }

  const float half = particle.size * OverLife(sizeOverLife, share) / 2;
  const float angle = particle.spin == 0 ? 0 : particle.phase * kRadToDeg + particle.spin * age;
  const Quat plane = facing == Facing::Camera ? view.rotation : AngleAxis(90, kRight);
  const Quat turned = plane * AngleAxis(angle, kForward);
  Vec3 right = turned * kRight * half, up = turned * kUp * half;
  // Stretched quads lie along their velocity and turn their width towards the eye, which overrides
  // spin and facing. At 3 units a second, a stretch of 0.1 makes them 0.3 longer.
  if (stretch > 0 && !IsZero(velocity)) {
    right = Normalized(glm::cross(velocity, position - view.position)) * half;
    up = Normalized(velocity) * half + velocity * (stretch / 2);
  }
  const Color color = particle.color.WithAlpha(particle.color.a * OverLife(alphaOverLife, share));
  batch_.AddQuad({{{position - right + up, {0, 0}, color},
                   {position + right + up, {1, 0}, color},
                   {position + right - up, {1, 1}, color},
                   {position - right - up, {0, 1}, color}}},
                 state);
}

void ParticleSystem::Submit(RenderQueue& queue) {
  if (particles_.empty()) return;
  const BatchState state{material.get(), texture ? texture.get() : &World::Current().Get<Renderer>().Dot()};
  batch_.Clear();
  for (const Particle& particle : particles_) AddToBatch(particle, queue.view, state);
  // Starting from a real vertex keeps the world's origin out of the bounds. There is one, since
  // `particles_` isn't empty here.
  Bounds bounds{batch_.Vertices()[0].position, batch_.Vertices()[0].position};
  for (const BatchVertex& vertex : batch_.Vertices()) bounds.Enclose(vertex.position);
  // The vertices are in world space already, hence the identity matrix.
  if (queue.view.Sees(bounds)) queue.AddBatch(batch_, Mat4(1), bounds.Center());
}

}  // namespace Engine
