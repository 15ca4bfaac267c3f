#pragma once

#include "game/core/script.h"

namespace Scripts::Camera {

class DialogueFocus;

/// Places the follow camera's anchor by what it follows, in every physics step.
class FollowTarget : public Component {
 public:
  enum class FollowType { Null, Spider, Root, Dialogue };

  static void Describe(Type<FollowTarget>& type);

  void SetFollowType(FollowType newFollowType);
  /// Back to the three defaults, and ends an override.
  void ResetCameraOffsets();
  void SetWorldOffset(float x, float y, float z) { worldOffset_ = {x, y, z}; }
  void SetSpiderOffset(float x, float y, float z) { spiderOffset_ = {x, y, z}; }
  void SetCameraOffset(float x, float y, float z) { cameraOffset_ = {x, y, z}; }
  /// Overrides all three offsets with one in world axes.
  void ChangeCameraOffset(Vec3 newOffset) { overwriteOffset_ = newOffset; }
  /// Where the anchor belongs by what it follows now, with the offsets in force; it goes there every step.
  Vec3 AnchorPosition() const;

  Vec3 defaultWorldOffset{0};
  Vec3 defaultSpiderOffset{0, 3, 0};  ///< In the target's axes.
  Vec3 defaultCameraOffset{0};        ///< In the anchor's axes.
  FollowType followFollowType = FollowType::Null;
  FollowType lookAtFollowType = FollowType::Null;
  Ref<DialogueFocus> dialogueTarget;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Ref<Transform> target_;
  Ref<Transform> lookAtTarget_;
  std::optional<Vec3> overwriteOffset_;
  Vec3 worldOffset_{0};
  Vec3 spiderOffset_{0};
  Vec3 cameraOffset_{0};
};

}  // namespace Scripts::Camera
