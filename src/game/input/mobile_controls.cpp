/*
 * Decides which on-screen controls are visible, how large they are and which icons they carry. A
 * settings change rebuilds the layout through UpdateUI, a web mode change swaps sprites, and
 * OnFrame refreshes whatever follows the game's state. Overall visibility hangs on showButtons_:
 * hardware input asks to clear it, WatchPointers sets it again on pointer activity, and
 * UpdateScale turns it into a scale of zero or full size. Hidden groups are therefore only shrunk,
 * and their objects keep their own active state.
 */
#include "game/input/mobile_controls.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/camera/camera_controller.h"
#include "game/camera/camera_mouse_look.h"
#include "game/core/game_controller.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/spider_interaction.h"
#include "game/web/web_controller.h"

namespace Scripts::Singletons {
namespace {

constexpr int kLogLines = 6;

bool IsTutorial() { return World::Current().SceneName() == "Level_Tutorial"; }

void Animate(Component& control, bool value) {
  Ref(control.Owner().Get<Animator>())->SetBool("Animate", value);
}

}  // namespace

void MobileControls::OnCreate() {
  Singleton::OnCreate();
  // A component that did not become the instance stops here and measures nothing.
  if (!IsInstance()) return;
  // The original ranges are kept because UpdateScale multiplies from them each time. Scaling the
  // current range would compound, and after hiding at scale 0 it could never grow back.
  joystickMoveMaxRange_ = joystickMove->maxRange;
  joystickShootWebMaxRange_ = joystickShootWeb->maxRange;
  const Rect safeArea = ScreenSafeArea();
  // The share of the screen's height inside the safe area: 1000 of 1080 gives about 0.93. The
  // lower limit of 1 prevents a division by zero.
  safeAreaFactor_ = (safeArea.max.y - safeArea.min.y) / std::max(ScreenSize().y, 1.0f);
}

void MobileControls::OnEnable() {
  SettingsController::Instance()->OnSettingsUpdated.Add(this, &MobileControls::UpdateUI);
  WebController::Instance()->OnModeChanged.Add(this, &MobileControls::UpdateButtonSprites);
  // Before the UI hears of a press, so that the touch which brings the controls back also works them.
  World::Current().At(Phase::Input).Add(this, &MobileControls::WatchPointers);
}

void MobileControls::OnDisable() {
  // Unlike in OnEnable, either singleton may be gone by now, so each is tested before
  // unsubscribing.
  if (const auto settings = SettingsController::Instance()) settings->OnSettingsUpdated.Remove(this);
  if (const auto webs = WebController::Instance()) webs->OnModeChanged.Remove(this);
  World::Current().At(Phase::Input).Remove(this);
}

void MobileControls::OnStart() {
  canvas->Owner().SetActive(true);
  cam->Owner().SetActive(true);
  canvas->worldCamera = joystickMove->targetCamera = joystickShootWeb->targetCamera = cam;

  player_ = GameController::Instance()->Player();
  spiderInteraction_ = player_->Owner().GetInChildren<Spider::SpiderInteraction>();
  webController_ = WebController::Instance();
  for (TouchButton* button :
       {toggleWebButton, bottomQuickBuildButton, topQuickBuildButton, deleteWebButton}) {
    // UpdateButtonSprites sets the sprites of these same four buttons; a return to the initial
    // sprite would undo its choice.
    button->returnToInitialSprite = false;
  }
  UpdateUI();
}

void MobileControls::OnFrame() {
  const bool interacts = showInteractButton_ || Engine::DialogueSystem::Get().IsConversationActive();
  interactButton->Owner().SetActive(interacts);

  // The interact button and the shooting joystick exclude each other, and the interact button
  // wins.
  const bool aims = !interacts && joystickShootWebActive_;
  // Runs only when the state changes. The look input is zeroed and the stick reset before it is
  // switched off, so a thumb still resting on it does not leave the camera turning.
  if (aims != joystickShootWeb->Owner().ActiveSelf()) {
    CameraController::Instance()->FollowCameraMouseLook()->MobileJoystickLook(Vec2(0));
    joystickShootWeb->ResetJoystick();
    joystickShootWeb->Owner().SetActive(aims);
  }

  sprintActiveGfx->SetActive(player_->IsSprinting());
  toggleWebActiveGfx->SetActive(webController_->WebActive());
  shootWebActiveGfx->SetActive(webController_->WebActive());
  movingAnchorActiveGfx->SetActive(webController_->MovingAnchorActive());
  fixedAnchorActiveGfx->SetActive(webController_->FixedAnchorActive());
}

void MobileControls::HideForHardwareInput() {
  if (Instance()) Instance()->ShowButtons(false);
}

void MobileControls::ShowButtons(bool value) {
  // Hiding can be refused, showing cannot. The early return for an unchanged value also matters
  // because UpdateUI may force the default web mode.
  if (value == showButtons_ || (!value && IsInUse())) return;
  showButtons_ = value;
  UpdateUI();
}

// A pressed control counts under every scheme. With keyboard and mouse, the controls also stay
// while a web anchor is active or until the linger time runs out: mouse use at second 10 with the
// default of 3 protects them until 13.
bool MobileControls::IsInUse() const {
  if (std::ranges::any_of(canvas->Owner().GetAllInChildren<TouchControl>(), &TouchControl::IsPressed)) {
    return true;
  }
  // Beside a keyboard they are the only way to shoot, and so to build from an anchor.
  return Input::Get().CurrentScheme() == Scheme::KeyboardAndMouse &&
         (Time::UnscaledNow() < mouseLingersUntil_ || WebController::Instance()->WebAnchorActive());
}

void MobileControls::WatchPointers() {
  const Input& input = Input::Get();
  if (input.CurrentScheme() == Scheme::Gamepad) return;  // The mouse was only bumped.
  for (const InputEvent& event : World::Current().Get<EventPump>().Events()) {
    // Releases are left out, so lifting a finger or button does not bring the controls back.
    if (event.kind != InputEvent::Kind::PointerDown && event.kind != InputEvent::Kind::PointerMove) continue;
    // Only the mouse extends the linger time; a touch shows the controls without it. While they
    // are already visible, moving the mouse with the right button held extends it as well.
    if (event.pointerId == kMousePointer) {
      // Looking round with the right button leaves them as they are.
      if (!showButtons_ && input.IsHeld("<Mouse>/right")) continue;
      mouseLingersUntil_ = Time::UnscaledNow() + mouseLingerTime;
    }
    // Not all of `UpdateUI`, which would drop an anchor that was just placed with a key.
    if (!std::exchange(showButtons_, true)) UpdateScale();
  }
}

void MobileControls::UpdateScale() {
  // A UI size of 1.2 with a safe area factor of 0.9 gives 1.08, and a joystick range of 50 then
  // becomes 54. Hidden controls get 0 for both.
  const float scale = showButtons_ ? SettingsController::Instance()->UISize() * safeAreaFactor_ : 0;
  for (RectTransform* group : {uiLeft, uiRight, uiCorner}) group->GetTransform().SetLocalScale(Vec3(scale));
  joystickMove->maxRange = joystickMoveMaxRange_ * scale;
  joystickShootWeb->maxRange = joystickShootWebMaxRange_ * scale;
  joystickShootWeb->SetNeutralPosition();
}

// Runs at start, after settings change and whenever ShowButtons really changes the visibility.
void MobileControls::UpdateUI() {
  const SettingsController& settings = *SettingsController::Instance();
  UpdateScale();
  const bool anchors = settings.AdvanceBuildingMode() && !IsTutorial();
  movingAnchorButton->Owner().SetActive(anchors);
  fixedAnchorButton->Owner().SetActive(anchors);
  // With the anchor buttons gone there would be no button here to leave an anchor mode, so the
  // default one is restored.
  if (!anchors) WebController::Instance()->ActivateDefaultMode();
  multiTouch_ = settings.MultiTouch();
  // This also picks the top or bottom button again after a settings change. In the tutorial it is
  // skipped, since that hands the button out itself.
  if (!IsTutorial()) SetQuickBuildButtonActive(true);
}

// While an anchor is active the same buttons mean something else: toggle and the joystick show
// building, quick build and delete show cancelling.
void MobileControls::UpdateButtonSprites() {
  const bool building = WebController::Instance()->WebAnchorActive();
  toggleWebButton->image->sprite = joystickShootWebIcon->sprite = building ? buildWebSprite : shootWebSprite;
  topQuickBuildButton->image->sprite = bottomQuickBuildButton->image->sprite =
      building ? cancelWebSprite : buildWebSprite;
  deleteWebButton->image->sprite = building ? cancelWebSprite : deleteWebSprite;
}

void MobileControls::Log(const std::string& message) {
  // Every message brings its own line break in front. The search from index 1 skips the leading
  // break, so each pass drops the oldest line and the next line's break moves to the front:
  // "\na\nb" becomes "\nb". A message with several lines can push out several old ones.
  std::string text = debugLog->GetText() + '\n' + message;
  while (std::ranges::count(text, '\n') > kLogLines) text.erase(0, text.find('\n', 1));
  debugLog->SetText(text);
}

void MobileControls::SetEmoteButtonActive(bool value) { emoteButton->Owner().SetActive(value); }
void MobileControls::SetToggleWebButtonActive(bool value) { toggleWebButton->Owner().SetActive(value); }
void MobileControls::SetDeleteWebButtonActive(bool value) { deleteWebButton->Owner().SetActive(value); }

void MobileControls::SetQuickBuildButtonActive(bool value) {
  // At most one of the two is visible: true shows the one chosen in the settings, false hides
  // both.
  const bool alternative = SettingsController::Instance()->AlternativeQuickBuildButton();
  topQuickBuildButton->Owner().SetActive(value && alternative);
  bottomQuickBuildButton->Owner().SetActive(value && !alternative);
}

void MobileControls::ShowEmoteButtonAnimation(bool value) { Animate(*emoteButton, value); }
void MobileControls::ShowToggleWebButtonAnimation(bool value) { Animate(*toggleWebButton, value); }
void MobileControls::ShowDeleteWebButtonAnimation(bool value) { Animate(*deleteWebButton, value); }
void MobileControls::ShowJoystickShootWebAnimation(bool value) { Animate(*joystickShootWeb, value); }

// Both are set, so the caller need not know which one the settings show.
void MobileControls::ShowQuickBuildButtonAnimation(bool value) {
  Animate(*bottomQuickBuildButton, value);
  Animate(*topQuickBuildButton, value);
}

}  // namespace Scripts::Singletons
