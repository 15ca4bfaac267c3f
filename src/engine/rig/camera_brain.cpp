/*
 * Picks the leading virtual camera of its channel, asks it for a state, and writes that to its own
 * object's transform and to the Camera there. Both a step and a frame callback are registered, and
 * UpdatesInSteps decides which of them passes time on, so that none is counted twice. What was
 * last shown is kept, since the next blend starts from it.
 */
#include "engine/rig/camera_brain.h"

#include "engine/animation/easing.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(VirtualCameras);
ENGINE_TYPE(CameraBrain);

void CameraBrain::Describe(Type<CameraBrain>& type) {
  type.Field("channel", &CameraBrain::channel)
      .Field("updateMethod", &CameraBrain::updateMethod)
      .Field("blendUpdateMethod", &CameraBrain::blendUpdateMethod)
      .Field("defaultBlendStyle", &CameraBrain::defaultBlendStyle)
      .Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
      .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale)
      .Property("ActiveVirtualCamera", &CameraBrain::ActiveVirtualCamera)
      .Property("IsBlending", &CameraBrain::IsBlending);
}

void CameraBrain::OnEnable() {
  World::Current().At(Phase::AfterPhysics).Add(this, &CameraBrain::AfterStep);
  World::Current().At(Phase::Cameras).Add(this, &CameraBrain::AfterFrame);
}

void CameraBrain::OnDisable() {
  World::Current().At(Phase::AfterPhysics).Remove(this);
  World::Current().At(Phase::Cameras).Remove(this);
  // With nothing shown, the first update after enabling cuts, instead of blending from a stale
  // place.
  live_ = nullptr;
  shown_.reset();
  blend_.reset();
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
  VirtualCamera* leader = nullptr;
  for (VirtualCamera* camera : World::Current().Get<VirtualCameras>().running) {
    // On equal priority the one enabled later leads, as `running` is in that order: of priorities
    // 10, 10 and 5 the second wins.
    if (camera->channel == channel && (!leader || camera->priority >= leader->priority)) leader = camera;
  }
  return leader;
}

bool CameraBrain::UpdatesInSteps() const {
  // LateFrame and Smart both give false here and so run by the frame.
  return (blend_ ? blendUpdateMethod : updateMethod) == UpdateMethod::PhysicsStep;
}

void CameraBrain::AfterStep() {
  if (UpdatesInSteps()) Update(Time::kStep);
}

void CameraBrain::AfterFrame() {
  if (!UpdatesInSteps()) {
    Update(ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta());
  } else if (live_.Get() != ActiveVirtualCamera()) {
    Update(0);  // A cut can't wait for a step: the game may be paused.
  } else if (live_ && shown_ && !blend_) {
    // The lens is eased frame by frame, and isn't smoothed as a pose is.
    shown_->fieldOfView = live_->fieldOfView;
    shown_->orthographicSize = live_->orthographicSize;
    ShowLens(*shown_);
  }
}

void CameraBrain::Update(float seconds) {
  VirtualCamera* leader = ActiveVirtualCamera();
  // Noted even when there is no leader, so that a camera that leads again after a gap counts as a
  // change.
  const bool changed = std::exchange(live_, leader).Get() != leader;
  if (!leader) return;
  if (changed) {
    const bool blends = shown_ && defaultBlendStyle != BlendStyle::Cut && defaultBlendTime > 0;
    // A change in mid-blend starts from the mixed state that was on show, so the picture doesn't
    // jump.
    blend_ = blends ? std::optional(Blend{*shown_, defaultBlendTime}) : std::nullopt;
  }

  const Camera* lens = Owner().Get<Camera>();
  CameraState state = lens && !lens->orthographic
                          ? leader->Update(changed ? -1 : seconds, lens->nearClip, lens->Aspect())
                          : leader->Update(changed ? -1 : seconds);
  if (blend_) {
    // Only the start is frozen: the leader goes on moving, and the blend closes in on where it is
    // now.
    blend_->elapsed += seconds;
    const float t = Eased(Ease::InOutSine, blend_->elapsed / blend_->duration);
    const CameraState& from = blend_->from;
    state = {Lerp(from.position, state.position, t), Slerp(from.rotation, state.rotation, t),
             Lerp(from.fieldOfView, state.fieldOfView, t),
             Lerp(from.orthographicSize, state.orthographicSize, t)};
    if (t >= 1) blend_.reset();
  }
  shown_ = state;
  GetTransform().SetPositionAndRotation(state.position, state.rotation);
  // After a cut, smoothing would sweep the camera through the space between the two places. A
  // blend starts from what was shown and needs no such break.
  if ((changed || state.cut) && !blend_) GetTransform().SkipSmoothing();
  ShowLens(state);
}

void CameraBrain::ShowLens(const CameraState& state) {
  Camera* camera = Owner().Get<Camera>();
  if (!camera) return;
  camera->fieldOfView = state.fieldOfView;
  camera->orthographicSize = state.orthographicSize;
}

}  // namespace Engine
