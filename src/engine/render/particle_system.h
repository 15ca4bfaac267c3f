#pragma once

#include "engine/base/random.h"
#include "engine/render/batch.h"
#include "engine/render/drawable.h"

namespace Engine {

/// Throws little pictures along its object's up direction. A pair of numbers is a range to draw from.
class ParticleSystem : public Drawable {
 public:
  enum class Shape { Sphere, Box, Ring };
  enum class Facing { Camera, Up };

  static void Describe(Type<ParticleSystem>& type);

  /// Starts over with the burst, together with the systems below it. Living particles stay.
  void Play();
  /// Living particles finish their lives. The systems below it stop too.
  void Stop();
  void Emit(int count);
  /// It is emitting, or particles are still alive.
  bool IsPlaying() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Submit(RenderQueue& queue) override;

  bool playOnEnable = false;
  bool emitting = true;  ///< Off, it plays on without new particles.
  bool looping = false;
  float duration = 1;
  float rate = 0;  ///< Particles a second.
  int burst = 0;   ///< Particles at the start of each run.
  int maxParticles = 256;
  bool worldSpace = true;  ///< Off, particles move with the object.
  bool unscaledTime = false;

  Shape shape = Shape::Sphere;
  Vec3 extent{0};     ///< Half the size of the shape they start in.
  float spread = 20;  ///< Degrees away from up; 180 is every direction.
  Vec2 lifetime{1};
  Vec2 speed{3};
  Vec2 size{0.5f};
  Vec2 spin{0};       ///< Degrees a second. Those that spin also start at any angle.
  float gravity = 0;  ///< Units/s^2 downwards.
  float drag = 0;     ///< A rate per second.
  float wander = 0;   ///< How far they sway from their course.
  float stretch = 0;  ///< Seconds of their travel that they are drawn out over.
  Facing facing = Facing::Camera;
  std::vector<Color> colors;           ///< Each particle takes one of them.
  std::vector<float> sizeOverLife{1};  ///< Factors, evenly spread over a life.
  std::vector<float> alphaOverLife{1, 1, 1, 0};
  std::shared_ptr<Texture> texture;    ///< A round dot unless given.
  std::shared_ptr<Material> material;  ///< With the shader "sprite" or "glow".

 private:
  /// How it was born; where it is now follows from its age, so undrawn frames move nothing.
  struct Particle {
    Vec3 origin, velocity;
    double bornAt;
    float lifetime, size, spin, phase;
    Color color;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  Vec3 StartingPlace();
  void AddToBatch(const Particle& particle, const View& view, const BatchState& state);

  std::vector<Particle> particles_;
  Random random_;
  Batch batch_;
  double clock_ = 0;
  float runTime_ = 0;
  float owed_ = 0;
  bool playing_ = false;
  bool burstIsDue_ = false;
};

}  // namespace Engine
