/*
 * Each stage changes the camera's state in place, so the result depends on their order: a Confiner
 * bounds only the moves made before it. FixedFollow replaces the position outright, while
 * CameraOffset and CameraNoise move it through SweepCamera, so that obstacles stop them.
 */
#include "engine/rig/camera_stages.h"

#include "engine/geometry/noise.h"
#include "engine/rig/third_person_follow.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

constexpr float kCameraRadius = 0.3f;  // Less than an orbit's, so that it starts clear of what stopped that.

}  // namespace

ENGINE_TYPE(FixedFollow);
ENGINE_TYPE(CameraOffset);
ENGINE_TYPE(Confiner);
ENGINE_TYPE(NoiseProfile);
ENGINE_TYPE(CameraNoise);

void FixedFollow::Describe(Type<FixedFollow>& type) { type.Field("offset", &FixedFollow::offset); }

void FixedFollow::Apply(const VirtualCamera& camera, CameraState& state, float) {
  if (camera.follow) state.position = camera.follow->Position() + offset;
}

void CameraOffset::Describe(Type<CameraOffset>& type) {
  type.Field("offset", &CameraOffset::offset).Field("obstacles", &CameraOffset::obstacles);
}

void CameraOffset::Apply(const VirtualCamera&, CameraState& state, float) {
  // An empty mask stops nothing, and the whole offset is applied.
  state.position =
      SweepCamera(state.position, state.position + state.rotation * offset, kCameraRadius, obstacles);
}

void Confiner::Describe(Type<Confiner>& type) {
  type.Field("center", &Confiner::center).Field("size", &Confiner::size);
}

void Confiner::Apply(const VirtualCamera&, CameraState& state, float) {
  // A size of 100 about 0 allows -50 to 50, so x = 60 becomes 50. No side may be negative, or the
  // clamp's bounds would cross.
  const Vec3 inside = glm::clamp(state.position, center - size / 2.0f, center + size / 2.0f);
  // Measured before the position is overwritten; the margin keeps rounding from counting as a
  // move.
  displaced_ = glm::distance(inside, state.position) > 1e-3f;
  state.position = inside;
}

void NoiseProfile::Describe(Type<NoiseProfile>& type) {
  type.Field("position", &NoiseProfile::position)
      .Field("rotation", &NoiseProfile::rotation)
      .Field("frequency", &NoiseProfile::frequency);
}

void CameraNoise::Describe(Type<CameraNoise>& type) {
  type.Field("profile", &CameraNoise::profile)
      .Field("amplitudeGain", &CameraNoise::amplitudeGain)
      .Field("frequencyGain", &CameraNoise::frequencyGain)
      .Field("obstacles", &CameraNoise::obstacles);
}

void CameraNoise::Apply(const VirtualCamera&, CameraState& state, float seconds) {
  if (!profile || amplitudeGain == 0) return;
  // Added up step by step, so that a new frequency or gain changes the pace without a jump.
  // Negative seconds don't wind it back.
  phase_ += std::max(seconds, 0.0f) * profile->frequency * frequencyGain;
  const auto wobble = [this](int seed) {
    const Vec2 at(phase_, 0.5f);
    // The position takes seeds 0 to 2 and the rotation 3 to 5, so no two axes share one.
    return amplitudeGain * Vec3(Noise(at, seed), Noise(at, seed + 1), Noise(at, seed + 2));
  };
  // With the lens's own reach: the stage that placed the camera kept that much room.
  state.position =
      SweepCamera(state.position, state.position + state.rotation * (profile->position * wobble(0)),
                  std::max(kCameraRadius, state.NearReach()), obstacles);
  // Multiplied on the right, the shake turns about the camera's own axes.
  state.rotation = state.rotation * FromEuler(profile->rotation * wobble(3));
}

}  // namespace Engine
