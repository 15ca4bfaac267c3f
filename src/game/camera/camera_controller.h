#pragma once

#include "engine/input/input_action.h"
#include "game/core/singleton.h"

namespace Engine {
class Camera;
class CameraBrain;
class CameraNoise;
class NoiseProfile;
class VirtualCamera;
}  // namespace Engine

namespace Scripts {

enum class CameraDamping { Default, Web, Jumping, Instant };

namespace Camera {
class CameraMouseLook;
class FollowTarget;
}  // namespace Camera
}  // namespace Scripts

namespace Scripts::Singletons {

/// The level's cameras: how tightly the follow camera follows, its shake, and which camera is in use.
class CameraController : public Singleton<CameraController> {
 public:
  static void Describe(Type<CameraController>& type);

  Ref<Engine::Camera> MainCamera() const { return mainCamera; }
  Ref<Engine::Camera> UICamera() const { return uiCamera; }
  Ref<Engine::Camera> MobileUiCamera() const { return mobileUiCamera; }
  Ref<CameraBrain> Brain() const { return lensrigBrain_; }
  Ref<Camera::CameraMouseLook> FollowCameraMouseLook() const { return followCameraMouseLook; }
  Ref<Camera::FollowTarget> FollowCameraFollowTarget() const { return followCameraFollowTarget; }
  /// Level, and facing where the camera faces.
  Ref<Transform> InputTransform() const { return inputTransform; }
  bool CanMoveCamera() const { return canMoveCamera_; }
  /// True for a moment after a respawn.
  bool InstantCamera() const { return instantCamera_; }
  /// From the look pivot to the main camera.
  float GetCameraDistance() const;

  void SetDampingMode(CameraDamping dampingMode);
  /// As strong as the player is fast.
  void PerformScreenShake();
  /// Snaps the camera to the player.
  void ResetFollowCamera() { StartSequence(ResetFollowCameraCoroutine()); }
  void OnRespawn() { StartSequence(OnRespawnCoroutine()); }
  /// Turns the look to behind the player and above it, away from the surface it stands on.
  void LookBehindPlayer();
  Sequence OnRespawnCoroutine();
  void PreventCameraMovement(float duration) { StartSequence(PreventCameraMovementCoroutine(duration)); }
  void EnableWardrobeCamera();
  void DisableWardrobeCamera();
  void ToggleFreeLookCamera();
  void EndFreeLook();
  static void StartDialogue();
  static void EndDialogue();

  Ref<Engine::Camera> mainCamera;
  Ref<Engine::Camera> wardrobeCamera;
  Ref<Engine::Camera> uiCamera;
  Ref<Engine::Camera> mobileUiCamera;
  Ref<VirtualCamera> lensrigFollowCamera;
  Ref<VirtualCamera> lensrigFreeLookCamera;
  Ref<Camera::FollowTarget> followCameraFollowTarget;
  Ref<Camera::CameraMouseLook> followCameraMouseLook;
  Ref<Transform> inputTransform;
  float followCameraDampingDefault = 1;
  float followCameraDampingWeb = 1;
  float followCameraDampingJumping = 0.1f;
  float disableHatDistance = 2;
  float enableHatDistance = 2.5f;  ///< Farther, so that the hat doesn't flicker.
  std::shared_ptr<NoiseProfile> screenShakeNoiseSettings;
  float screenShakeMaxAmplitude = 0;
  float screenShakeFrequency = 0;
  float screenShakeDuration = 0;
  float screenShakeMinVelocity = 0;
  float screenShakeMaxVelocity = 0;
  bool showPlayerInFreeLookCamera = false;
  float respawnPitch = -14;                        ///< Degrees up of the look that a respawn gives.
  InputActionReference freeLookCameraInputAction;  ///< Only the console toggles free look.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  Sequence ResetFollowCameraCoroutine();
  Sequence PreventCameraMovementCoroutine(float duration);
  void StopShake();
  /// Hides the hat while it would fill the picture.
  void UpdateHat();
  /// Activates one of the main and the wardrobe camera, and hangs the UI camera on it.
  void UseCamera(Engine::Camera& camera);

  Ref<CameraBrain> lensrigBrain_;
  Ref<CameraNoise> followCameraPerlin_;
  float screenShakeTimer_ = 0;
  bool followCameraResetActive_ = false;
  bool canMoveCamera_ = false;
  bool hatEnabled_ = true;
  bool instantCamera_ = false;
};

}  // namespace Scripts::Singletons
