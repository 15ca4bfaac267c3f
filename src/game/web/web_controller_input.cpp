// What the buttons do, and when they may.
#include "game/core/game_controller.h"
#include "game/input/mobile_controls.h"
#include "game/spider/body_movement.h"
#include "game/wardrobe/emote_controller.h"
#include "game/web/web_controller.h"

namespace Scripts::Singletons {
namespace {

using MovementState = Spider::BodyMovement::MovementState;

// Far apart, so that a trembling finger doesn't shoot twice.
constexpr float kTriggerPressed = 0.8f;
constexpr float kTriggerReleased = 0.2f;

/// Not in stopped time either: the photo mode lets go of all input, and the swing must outlast that.
bool IsPlaying() {
  return GameController::Instance()->State() == GameController::GameState::Running && Time::Scale() > 0;
}

bool WheelIsOpen() {
  const Emotes::EmoteController* emotes = Emotes::EmoteController::Instance();
  return emotes && emotes->OpenEmoteWheel();
}

/// With a mouse, the on-screen controls shoot and quick-build.
bool UsesMouse() { return GameController::Instance()->InputIsKeyboardMouse(); }

}  // namespace

void WebController::OnEnable() {
  mobileShootWebInputAction.Subscribe(this, &WebController::OnShootWeb);
  mobileQuickBuildInputAction.Subscribe(this, &WebController::OnQuickBuild);
  attachFixedAnchorInputAction.Subscribe(this, &WebController::OnAttachFixedAnchor);
  attachMovingAnchorInputAction.Subscribe(this, &WebController::OnAttachMovingAnchor);
  deleteWebInputAction.Subscribe(this, &WebController::OnDeleteWeb);
}

void WebController::OnDisable() {
  for (const auto* action :
       {&mobileShootWebInputAction, &mobileQuickBuildInputAction, &attachFixedAnchorInputAction,
        &attachMovingAnchorInputAction, &deleteWebInputAction}) {
    action->Unsubscribe(this);
  }
}

bool WebController::MayShoot() const {
  if (WheelIsOpen()) return false;
  const MovementState state = bodyMovement_->State();
  return !webActive_ && state != MovementState::ResetLegs && state != MovementState::Emote;
}

bool WebController::MayQuickBuild() const {
  return MayPlaceAnchor() && !WheelIsOpen() && bodyMovement_->State() == MovementState::Walking;
}

bool WebController::MayPlaceAnchor() const {
  return canBuildWebs_ && MayDelete() && bodyMovement_->State() != MovementState::Jumping;
}

bool WebController::MayDelete() const { return IsPlaying() && !webActive_; }

void WebController::OnShootWeb(const InputContext& context) {
  // Even during a respawn or a conversation, or the first pull after it would be lost.
  if (context.ReadFloat() <= kTriggerReleased) shootWebPressed_ = false;
  // A pull that went on behind a window shoots nothing: only the next one does.
  if (context.resumed) shootWebPressed_ = shootWebPressed_ || context.ReadFloat() >= kTriggerPressed;
  if (UsesMouse() || !canShootWebs_ || !IsPlaying()) return;
  MobileControls::HideForHardwareInput();
  if (context.ReadFloat() <= kTriggerReleased) {
    ReleaseWeb();
  } else if (context.ReadFloat() >= kTriggerPressed && !shootWebPressed_ && MayShoot()) {
    shootWebPressed_ = true;
    Shoot();
  }
}

void WebController::OnQuickBuild() {
  if (UsesMouse() || !MayQuickBuild()) return;
  MobileControls::HideForHardwareInput();
  MobileQuickBuild();
}

void WebController::OnAttachFixedAnchor() {
  if (MayPlaceAnchor()) MobileControls::HideForHardwareInput();
  MobileFixedAnchor();
}

void WebController::OnAttachMovingAnchor() {
  if (MayPlaceAnchor()) MobileControls::HideForHardwareInput();
  MobileMovingAnchor();
}

void WebController::OnDeleteWeb() {
  if (MayDelete()) MobileControls::HideForHardwareInput();
  MobileDeleteWeb();
}

void WebController::MobileShootWeb(bool value) {
  if (!canShootWebs_ || !IsPlaying()) return;
  if (!value) {
    ReleaseWeb();
  } else if (MayShoot()) {
    Shoot();
  }
}

void WebController::MobileQuickBuild() {
  if (MayQuickBuild()) webMode_ == WebMode::Building ? ActivateDefaultMode() : QuickBuild();
}

void WebController::MobileDeleteWeb() {
  if (!MayDelete()) return;
  if (webMode_ == WebMode::Building) {
    ActivateDefaultMode();
    return;
  }
  CheckForWebThreadToDestroy();
  DestroyWebThread();
}

void WebController::Shoot() { webMode_ == WebMode::Building ? BuildWeb() : AttachWeb(); }

void WebController::PlaceAnchor(WebBuildingMode kind) {
  if (!MayPlaceAnchor()) return;
  webBuildingMode_ = kind;
  AttachAnchor();
  UpdateMarkerMaterials();
  OnModeChanged.Raise();
}

}  // namespace Scripts::Singletons
