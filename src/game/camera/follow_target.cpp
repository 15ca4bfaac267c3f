/*
 * Moves its own object, the anchor, to a followed target plus an offset, and can turn it toward a
 * second target. SetFollowType chooses the followed target, and the offset setters change values
 * that the next physics step reads. AnchorPosition works out the place without moving anything, so
 * it can be asked at other times too.
 */
#include "game/camera/follow_target.h"

#include "engine/scene/type.h"
#include "game/camera/dialogue_focus.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::Camera {

using Singletons::GameController;

namespace {

// Gives null for `Null` and `Dialogue`, which are no part of the player; the step takes null as
// nothing to follow or look at.
Transform* PlayerPart(FollowTarget::FollowType type) {
  const Ref<Spider::BodyMovement> player = GameController::Instance()->Player();
  if (type == FollowTarget::FollowType::Spider) return &player->GetTransform();
  return type == FollowTarget::FollowType::Root ? player->Root().Get() : nullptr;
}

}  // namespace

ENGINE_TYPE(FollowTarget);

void FollowTarget::Describe(Type<FollowTarget>& type) {
  type.Field("defaultWorldOffset", &FollowTarget::defaultWorldOffset)
      .Field("defaultSpiderOffset", &FollowTarget::defaultSpiderOffset)
      .Field("defaultCameraOffset", &FollowTarget::defaultCameraOffset)
      .Field("followFollowType", &FollowTarget::followFollowType)
      .Field("lookAtFollowType", &FollowTarget::lookAtFollowType)
      .Field("dialogueTarget", &FollowTarget::dialogueTarget)
      .Property("worldOffset", &FollowTarget::worldOffset_)
      .Property("spiderOffset", &FollowTarget::spiderOffset_)
      .Property("cameraOffset", &FollowTarget::cameraOffset_)
      .Operation("SetFollowType", &FollowTarget::SetFollowType)
      .Operation("ResetCameraOffsets", &FollowTarget::ResetCameraOffsets)
      .Operation("SetWorldOffset", &FollowTarget::SetWorldOffset)
      .Operation("SetSpiderOffset", &FollowTarget::SetSpiderOffset)
      .Operation("SetCameraOffset", &FollowTarget::SetCameraOffset)
      .Operation("ChangeCameraOffset", &FollowTarget::ChangeCameraOffset);
}

void FollowTarget::OnStart() {
  SetFollowType(followFollowType);
  ResetCameraOffsets();
  lookAtTarget_ = PlayerPart(lookAtFollowType);
}

void FollowTarget::SetFollowType(FollowType newFollowType) {
  followFollowType = newFollowType;
  if (newFollowType != FollowType::Dialogue) {
    target_ = PlayerPart(newFollowType);
    return;
  }
  // Updating also moves the dialogue target to its new midpoint, so the anchor doesn't follow the
  // old one first.
  dialogueTarget->UpdateDialogueConversant();
  target_ = dialogueTarget->GetTransform();
}

void FollowTarget::ResetCameraOffsets() {
  overwriteOffset_.reset();
  worldOffset_ = defaultWorldOffset;
  spiderOffset_ = defaultSpiderOffset;
  cameraOffset_ = defaultCameraOffset;
}

Vec3 FollowTarget::AnchorPosition() const {
  // With nothing to follow, the anchor belongs where it is.
  if (!target_) return GetTransform().Position();
  // Each offset is turned from its own axes into the world's before they are added. With the
  // target upside down, a spider offset of (0, 3, 0) points 3 down.
  const Vec3 offset = worldOffset_ + target_->DirectionToWorld(spiderOffset_) +
                      GetTransform().DirectionToWorld(cameraOffset_);
  return target_->Position() + overwriteOffset_.value_or(offset);
}

void FollowTarget::OnPhysicsStep() {
  // In a cutscene the step changes neither place nor rotation.
  if (!target_ || GameController::Instance()->State() == GameController::GameState::Cutscene) return;
  Transform& anchor = GetTransform();
  // The move comes first, so that the look is aimed from the new place. The rotation it leaves
  // then turns the camera offset in the next step.
  anchor.SetPosition(AnchorPosition());
  if (lookAtTarget_) anchor.LookAt(lookAtTarget_->Position());
}

}  // namespace Scripts::Camera
