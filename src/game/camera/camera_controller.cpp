/*
 * Runs the game's cameras: which one is active, how tightly the follow camera trails the player,
 * how it shakes and where it looks after a respawn. Each frame counts down the shake and shows or
 * hides the player's hat by camera distance, while each physics step turns the input transform to
 * match the main camera. Short coroutines hold a state for a set time and then undo it. The
 * wardrobe and main cameras take turns with one UI camera, which is moved under whichever is in
 * use.
 */
#include "game/camera/camera_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/rig/camera_brain.h"
#include "engine/rig/camera_stages.h"
#include "engine/rig/third_person_follow.h"
#include "engine/scene/type.h"
#include "game/camera/camera_mouse_look.h"
#include "game/camera/follow_target.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/spider_customization.h"
#include "game/wardrobe/wardrobe_island.h"

namespace Scripts::Singletons {

ENGINE_TYPE(CameraController);

void CameraController::Describe(Type<CameraController>& type) {
  type.Inherit<Singleton>()
      .Field("mainCamera", &CameraController::mainCamera)
      .Field("wardrobeCamera", &CameraController::wardrobeCamera)
      .Field("uiCamera", &CameraController::uiCamera)
      .Field("mobileUiCamera", &CameraController::mobileUiCamera)
      .Field("lensrigFollowCamera", &CameraController::lensrigFollowCamera)
      .Field("lensrigFreeLookCamera", &CameraController::lensrigFreeLookCamera)
      .Field("followCameraFollowTarget", &CameraController::followCameraFollowTarget)
      .Field("followCameraMouseLook", &CameraController::followCameraMouseLook)
      .Field("inputTransform", &CameraController::inputTransform)
      .Field("followCameraDampingDefault", &CameraController::followCameraDampingDefault)
      .Field("followCameraDampingWeb", &CameraController::followCameraDampingWeb)
      .Field("followCameraDampingJumping", &CameraController::followCameraDampingJumping)
      .Field("disableHatDistance", &CameraController::disableHatDistance)
      .Field("enableHatDistance", &CameraController::enableHatDistance)
      .Field("screenShakeNoiseSettings", &CameraController::screenShakeNoiseSettings)
      .Field("screenShakeMaxAmplitude", &CameraController::screenShakeMaxAmplitude)
      .Field("screenShakeFrequency", &CameraController::screenShakeFrequency)
      .Field("screenShakeDuration", &CameraController::screenShakeDuration)
      .Field("screenShakeMinVelocity", &CameraController::screenShakeMinVelocity)
      .Field("screenShakeMaxVelocity", &CameraController::screenShakeMaxVelocity)
      .Field("showPlayerInFreeLookCamera", &CameraController::showPlayerInFreeLookCamera)
      .Field("freeLookCameraInputAction", &CameraController::freeLookCameraInputAction)
      .Field("respawnPitch", &CameraController::respawnPitch)
      .Property("CanMoveCamera", &CameraController::CanMoveCamera)
      .Property("InstantCamera", &CameraController::InstantCamera)
      .Operation("GetCameraDistance", &CameraController::GetCameraDistance)
      .Operation("SetDampingMode", &CameraController::SetDampingMode)
      .Operation("PerformScreenShake", &CameraController::PerformScreenShake)
      .Operation("ResetFollowCamera", &CameraController::ResetFollowCamera)
      .Operation("OnRespawn", &CameraController::OnRespawn)
      .Operation("PreventCameraMovement", &CameraController::PreventCameraMovement)
      .Operation("EnableWardrobeCamera", &CameraController::EnableWardrobeCamera)
      .Operation("DisableWardrobeCamera", &CameraController::DisableWardrobeCamera)
      .Operation("ToggleFreeLookCamera", &CameraController::ToggleFreeLookCamera)
      .Operation("StartDialogue", [](CameraController&) { StartDialogue(); })
      .Operation("EndDialogue", [](CameraController&) { EndDialogue(); });
}

void CameraController::OnCreate() {
  Singleton::OnCreate();
  // The brain is looked up on the main camera's object, and only for the real singleton.
  // SetDampingMode dereferences it, so it must be there before any damping is set.
  if (IsInstance()) lensrigBrain_ = mainCamera->Owner().Get<CameraBrain>();
}

void CameraController::OnStart() {
  // Fetched first, because StopShake on the next line writes to this component, as does every
  // later frame without a shake.
  followCameraPerlin_ = lensrigFollowCamera->Owner().Get<CameraNoise>();
  StopShake();
  ResetFollowCamera();
  DisableWardrobeCamera();
  canMoveCamera_ = true;
  OnRespawn();
}

void CameraController::OnFrame() {
  if (screenShakeTimer_ > 0) {
    screenShakeTimer_ -= Time::Delta();
  } else {
    // Runs in every frame once the timer is used up, so the noise gains stay at zero between
    // shakes.
    StopShake();
  }
  UpdateHat();
}

// Steering in the air reads it in the steps, so it follows the camera's stepped pose, not the one shown.
void CameraController::OnPhysicsStep() {
  // By the camera's right, which stays level even when it looks straight down.
  inputTransform->LookAt(inputTransform->Position() + glm::cross(mainCamera->GetTransform().Right(), kUp));
}

void CameraController::UpdateHat() {
  const float distance = GetCameraDistance();
  // Two limits keep the hat from flickering when the camera hovers near one. If the disabling
  // distance were 1 and the enabling one 1.5, a hat shown at 1.2 would stay shown, and one hidden
  // below 1 would stay hidden until the camera was past 1.5.
  const bool shown = hatEnabled_ ? distance >= disableHatDistance : distance > enableHatDistance;
  // The new state is stored and compared in one step, so the player's customization is called on a
  // change and not in every frame.
  if (std::exchange(hatEnabled_, shown) != shown)
    GameController::Instance()->Player()->Customization()->EnableHat(shown);
}

float CameraController::GetCameraDistance() const {
  return glm::distance(followCameraMouseLook->GetTransform().Position(),
                       mainCamera->GetTransform().Position());
}

void CameraController::SetDampingMode(CameraDamping dampingMode) {
  // While a reset is under way, requests from elsewhere are dropped rather than queued, or a jump
  // could bring back damping before the camera has snapped into place.
  if (followCameraResetActive_) return;
  float damping = followCameraDampingDefault;
  if (dampingMode == CameraDamping::Web) damping = followCameraDampingWeb;
  if (dampingMode == CameraDamping::Jumping) damping = followCameraDampingJumping;
  if (dampingMode == CameraDamping::Instant) damping = 0;
  lensrigBrain_->updateMethod = CameraBrain::UpdateMethod::PhysicsStep;
  // One value serves all three axes; 0 makes the camera follow without lag.
  Ref(lensrigFollowCamera->Owner().Get<ThirdPersonFollow>())->damping = Vec3(damping);
}

void CameraController::PerformScreenShake() {
  const float speed = glm::length(GameController::Instance()->Player()->Rb()->Velocity());
  // Maps the player's speed onto the range between the two limits. With limits of 5 and 25, a
  // speed of 15 gives 0.5, and 5 or less gives no shake.
  const float strength = (speed - screenShakeMinVelocity) / (screenShakeMaxVelocity - screenShakeMinVelocity);
  // Written as a negation so that it also turns away NaN, which 0 / 0 yields when both limits
  // equal the speed.
  if (!(strength > 0)) return;
  followCameraPerlin_->profile = screenShakeNoiseSettings;
  followCameraPerlin_->amplitudeGain = std::min(strength, 1.0f) * screenShakeMaxAmplitude;
  followCameraPerlin_->frequencyGain = screenShakeFrequency;
  // A new shake overwrites the strength and the time left of one still running; they are not added
  // up.
  screenShakeTimer_ = screenShakeDuration;
}

void CameraController::StopShake() {
  followCameraPerlin_->amplitudeGain = followCameraPerlin_->frequencyGain = 0;
}

Sequence CameraController::ResetFollowCameraCoroutine() {
  // The order around the flag matters, since SetDampingMode returns early while it is set. Instant
  // damping goes in before the flag is raised, and the default comes back after it is lowered.
  SetDampingMode(CameraDamping::Instant);
  followCameraResetActive_ = true;
  co_await Seconds(0.1f);
  followCameraResetActive_ = false;
  SetDampingMode(CameraDamping::Default);
}

// The look from before a fall may face the wall or the rim that the spider is put back on, or what stands
// behind it there, and leave the camera no room but among its legs. It turns to the spider's heading, tipped
// away from a steep surface, or else to the nearest way round with room behind.
void CameraController::LookBehindPlayer() {
  constexpr int kWays = 8;
  constexpr float kRoomy = 0.8f;  // Of the follow distance.
  const Ref<GameController> game = GameController::Instance();
  // If any of these is missing, the look is left as it was.
  if (!game || !game->Player() || !lensrigFollowCamera || !followCameraFollowTarget || !followCameraMouseLook)
    return;
  const ThirdPersonFollow* followStage = lensrigFollowCamera->Owner().Get<ThirdPersonFollow>();
  if (!followStage) return;
  const ThirdPersonFollow& follow = *followStage;
  const Spider::BodyMovement& player = *game->Player();
  const Transform& spider = player.GetTransform();
  // On level ground the up vector has no horizontal part, and this is just the forward direction.
  // On a wall that the spider climbs straight up, forward has none instead, and the result points
  // into the wall, which places the camera on the open side.
  Vec3 heading = ProjectOnPlane(spider.Forward() - 2.0f * spider.Up(), kUp);
  // The sum vanishes when forward's horizontal part is exactly twice that of up. Forward alone
  // can't be vertical then, because up would have to be vertical too, so there is a direction to
  // normalize.
  if (IsZero(heading)) heading = ProjectOnPlane(spider.Forward(), kUp);
  heading = Normalized(heading);
  // Where the follow camera's pivot will be, as its follow stage finds it.
  const float radius = follow.cameraRadius * 1.1f;
  // The sweep starts from the pivot that the follow stage itself would use, but with a sphere a
  // tenth larger than the camera's, which leaves a little margin.
  const Vec3 pivot = follow.PivotFor(followCameraFollowTarget->AnchorPosition(),
                                     followCameraFollowTarget->GetTransform(), follow.cameraRadius);
  const float pitch = glm::radians(respawnPitch);
  Vec3 best = heading;
  float most = -1;
  for (int way = 0; way < kWays; ++way) {
    // Straight ahead first, then either side of it in turn, and last straight back.
    const int turns = (way + 1) / 2;  // 0, 1, 1, 2, 2, ...
    // With eight ways the step is 45 degrees, so the angles tried are 0, 45, -45, 90, -90, 135,
    // -135 and 180.
    const float angle = 360.0f / kWays * static_cast<float>(turns) * (way % 2 ? 1.0f : -1.0f);
    const Vec3 along = AngleAxis(angle, kUp) * heading;
    // The camera sits opposite to the look direction, so a negative pitch, looking down, puts it
    // above the pivot.
    const Vec3 back = -(along * std::cos(pitch) + kUp * std::sin(pitch));
    const Vec3 reached =
        SweepCamera(pivot, pivot + back * follow.cameraDistance, radius, follow.obstacles | follow.surfaces);
    const float room = glm::distance(pivot, reached);
    // The strict comparison keeps the earlier way on a tie, which is the one nearer to the
    // heading. As the best starts at -1, the first way is taken even if it has no room at all.
    if (room > most) {
      most = room;
      best = along;
    }
    // Good enough ends the search: at a follow distance of 5, the first way with 4 or more free is
    // used, even if a later one has more.
    if (room >= kRoomy * follow.cameraDistance) break;
  }
  followCameraMouseLook->LookAlong(best, respawnPitch);
}

Sequence CameraController::PreventCameraMovementCoroutine(float duration) {
  canMoveCamera_ = false;
  co_await Seconds(duration);
  canMoveCamera_ = true;
}

Sequence CameraController::OnRespawnCoroutine() {
  instantCamera_ = true;
  co_await Seconds(0.1f);
  instantCamera_ = false;
}

void CameraController::UseCamera(Engine::Camera& camera) {
  mainCamera->Owner().SetActive(&camera == mainCamera);
  wardrobeCamera->Owner().SetActive(&camera == wardrobeCamera);
  // The UI camera becomes a child of the chosen camera with an identity local pose, so it moves
  // with that camera from then on.
  uiCamera->GetTransform().SetParent(&camera.GetTransform());
  uiCamera->GetTransform().SetLocalPose({});
}

void CameraController::EnableWardrobeCamera() {
  UseCamera(*wardrobeCamera);
  // The viewpoint is read on each call, and the wardrobe island must exist by then because its
  // instance is not checked.
  const Transform& viewpoint = *Wardrobe::WardrobeIsland::Instance()->WardrobeCameraPosition();
  wardrobeCamera->GetTransform().SetPositionAndRotation(viewpoint.Position(), viewpoint.Rotation());
}

void CameraController::DisableWardrobeCamera() { UseCamera(*mainCamera); }

void CameraController::ToggleFreeLookCamera() {
  GameController& game = *GameController::Instance();
  SceneObject& freeLook = lensrigFreeLookCamera->Owner();
  const bool on = !freeLook.ActiveSelf();
  // The free look starts from where the main camera is now, and the position is set before the
  // object is activated.
  if (on) freeLook.GetTransform().SetPosition(mainCamera->GetTransform().Position());
  freeLook.SetActive(on);
  // Leaving free look activates the player again in either case; entering it hides the player
  // unless the option says otherwise.
  game.Player()->Owner().SetActive(!on || showPlayerInFreeLookCamera);
  game.SetState(on ? GameController::GameState::FreeLook : GameController::GameState::Running);
}

void CameraController::EndFreeLook() {
  // Without this check the toggle would switch free look on when it was already off.
  if (lensrigFreeLookCamera->Owner().ActiveSelf()) ToggleFreeLookCamera();
}

void CameraController::StartDialogue() {
  // Static, so callers need no controller of their own, but the singleton must exist.
  Instance()->followCameraFollowTarget->SetFollowType(Camera::FollowTarget::FollowType::Dialogue);
}

void CameraController::EndDialogue() {
  Instance()->followCameraFollowTarget->SetFollowType(Camera::FollowTarget::FollowType::Spider);
}

}  // namespace Scripts::Singletons
