/*
 * Turns look input into yaw on one transform and pitch on another. The input handlers only store
 * scaled values; the frame and the physics step add them to `mouseLook`, and Aim writes that to
 * the transforms. A stored value goes on turning the camera until a handler replaces it. A turn
 * made in a frame therefore shows with the next step, while OnStart and LookAlong aim at once.
 */
#include "game/camera/camera_mouse_look.h"

#include "engine/scene/type.h"
#include "game/camera/camera_controller.h"
#include "game/core/game_controller.h"
#include "game/input/mobile_controls.h"
#include "game/settings/settings_controller.h"

namespace Scripts::Camera {

using Singletons::GameController;
using GameState = GameController::GameState;

using Singletons::SettingsController;

namespace {

// Added to each sensitivity, so that a setting of 0 still turns the camera.
constexpr float kLeastSensitivity = 0.1f;

bool IsDebugging() { return GameController::Instance()->State() == GameState::Debugging; }

Vec2 Factors(Vec2 sensitivity, bool invertX, bool invertY) {
  return (sensitivity + kLeastSensitivity) * Vec2(invertX ? -1 : 1, invertY ? -1 : 1);
}

Vec2 MouseFactors() {
  const SettingsController& settings = *SettingsController::Instance();
  // Doubled before the least amount is added: a setting of 0.5 gives 1.1, not 1.2.
  return Factors(2.0f * Vec2(settings.MouseSensitivityX(), settings.MouseSensitivityY()),
                 settings.MouseInvertXAxis(), settings.MouseInvertYAxis());
}

Vec2 GamepadFactors() {
  const SettingsController& settings = *SettingsController::Instance();
  return Factors({settings.GamepadSensitivityX(), settings.GamepadSensitivityY()},
                 settings.GamepadInvertXAxis(), settings.GamepadInvertYAxis());
}

Vec2 AimJoystickFactors() {
  const SettingsController& settings = *SettingsController::Instance();
  // The aim joystick has sensitivities of its own but shares the gamepad's inversion.
  return Factors({settings.joystickShootWebSensitivityX(), settings.joystickShootWebSensitivityY()},
                 settings.GamepadInvertXAxis(), settings.GamepadInvertYAxis());
}

}  // namespace

ENGINE_TYPE(CameraMouseLook);

void CameraMouseLook::Describe(Type<CameraMouseLook>& type) {
  type.Field("yawTransform", &CameraMouseLook::yawTransform)
      .Field("clampX", &CameraMouseLook::clampX)
      .Field("minX", &CameraMouseLook::minX)
      .Field("maxX", &CameraMouseLook::maxX)
      .Field("clampY", &CameraMouseLook::clampY)
      .Field("minY", &CameraMouseLook::minY)
      .Field("maxY", &CameraMouseLook::maxY)
      .Field("mobileLookInputAction", &CameraMouseLook::mobileLookInputAction)
      .Field("mouseLook", &CameraMouseLook::mouseLook)
      .Operation("MobileLook", &CameraMouseLook::MobileLook)
      .Operation("MobileJoystickLook", &CameraMouseLook::MobileJoystickLook);
}

void CameraMouseLook::OnStart() {
  if (!yawTransform) yawTransform = GetTransform().Parent();
  Aim();
}

void CameraMouseLook::OnLook(const InputContext& context) {
  if (IsDebugging()) {
    // The old reading is cleared too, so that a stick still held after debugging counts as a
    // change and is taken up again.
    lookInput_ = oldLookInput_ = Vec2(0);
    return;
  }
  // Stores the new reading and compares the one before it. A repeat ends here, so it neither hides
  // the touch controls nor picks up a changed sensitivity.
  if (std::exchange(oldLookInput_, context.ReadVector()) == context.ReadVector()) return;
  Singletons::MobileControls::HideForHardwareInput();
  lookInput_ = oldLookInput_ *
               (GameController::Instance()->InputIsKeyboardMouse() ? MouseFactors() : GamepadFactors());
}

void CameraMouseLook::MobileLook(Vec2 value) {
  lookInputMobile_ = IsDebugging() ? Vec2(0) : value * GamepadFactors();
}

void CameraMouseLook::MobileJoystickLook(Vec2 value) {
  lookInputMobile_ = IsDebugging() ? Vec2(0) : value * AimJoystickFactors();
}

void CameraMouseLook::LookAlong(Vec3 direction, float pitch) {
  // Also done here, so that a call before OnStart finds a transform to yaw.
  if (!yawTransform) yawTransform = GetTransform().Parent();
  const Transform* frame = yawTransform->Parent();
  // The yaw is a local rotation, so the direction must be in the axes of the yaw transform's
  // parent.
  const Vec3 local = frame ? frame->DirectionToLocal(direction) : direction;
  // Counts from forward toward the right: local (0, 0, 1) gives 0 and (1, 0, 0) gives 90. A
  // direction almost straight up or down has no heading, so the old yaw stays.
  if (std::abs(local.x) + std::abs(local.z) > 1e-4f) mouseLook.x = glm::degrees(std::atan2(local.x, local.z));
  mouseLook.y = pitch;
  // A turn by nothing applies the limits to the angles just set.
  Turn(Vec2(0));
  Aim();
}

bool CameraMouseLook::MayTurn() {
  const Ref<GameController> game = GameController::Instance();
  if (!game || !Singletons::CameraController::Instance()->CanMoveCamera()) return false;
  using enum GameController::GameState;
  const GameState state = game->State();
  return state != Paused && state != Cutscene && state != SelectEmote && state != LevelFinished;
}

// A mouse or a finger reports how far it went in this frame.
void CameraMouseLook::OnFrame() {
  if (!MayTurn()) return;
  const bool mouse = GameController::Instance()->InputIsKeyboardMouse();
  Turn((mouse ? lookInput_ : Vec2(0)) + lookInputMobile_);
}

// A stick says how fast to turn, and is counted by the step, in which the camera moves.
void CameraMouseLook::OnPhysicsStep() {
  if (MayTurn() && !GameController::Instance()->InputIsKeyboardMouse()) Turn(lookInput_ * Time::kStep);
  Aim();
}

// The limits apply after adding. Without a yaw clamp, 170 plus 20 becomes -170.
void CameraMouseLook::Turn(Vec2 degrees) {
  mouseLook += degrees;
  // Within one turn, so that a scene which eases it to a heading doesn't unwind every turn so far.
  mouseLook.x = clampX ? glm::clamp(mouseLook.x, minX, maxX) : std::remainder(mouseLook.x, 360.0f);
  if (clampY) mouseLook.y = glm::clamp(mouseLook.y, minY, maxY);
}

void CameraMouseLook::Aim() {
  // Pitch counts upward, but a positive turn about the right axis tips the view down, hence the
  // minus.
  GetTransform().SetLocalRotation(AngleAxis(-mouseLook.y, kRight));
  yawTransform->SetLocalRotation(AngleAxis(mouseLook.x, kUp));
}

}  // namespace Scripts::Camera
