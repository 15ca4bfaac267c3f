/*
 * Takes an emote from a held button to its performance. The button handlers only record in held_
 * which wheel is wanted; OnFrame compares that with openEmoteWheel_, opens a wheel, and on release
 * asks it for its choice. The wheel answers by calling PerformEmoteFromWheel or CancelEmote, and
 * both end in CloseAll, which forgets the wheel and the held buttons. An open wheel goes with the
 * SelectEmote state, and OnFrame closes it when another state takes over.
 */
#include "game/wardrobe/emote_controller.h"

#include "engine/audio/sound_emitter.h"
#include "engine/scene/type.h"
#include "game/camera/camera_controller.h"
#include "game/core/game_controller.h"
#include "game/input/mobile_controls.h"
#include "game/spider/body_movement.h"
#include "game/wardrobe/emote_wheel.h"
#include "game/wardrobe/spider_emotes.h"
#include "game/wardrobe/tutorial_step.h"

namespace Scripts::Emotes {

using Singletons::CameraController;
using Singletons::GameController;
using GameState = GameController::GameState;

namespace {

bool PlayerIsWalking() {
  return GameController::Instance()->Player()->State() == Spider::BodyMovement::MovementState::Walking;
}

}  // namespace

ENGINE_TYPE(EmoteController);

void EmoteController::Describe(Type<EmoteController>& type) {
  using Self = EmoteController;
  type.Inherit<Singleton>()
      .Field("emoteWheel1", &Self::emoteWheel1)
      .Field("emoteWheel2", &Self::emoteWheel2)
      .Field("emoteWheel3", &Self::emoteWheel3)
      .Field("emoteWheel4", &Self::emoteWheel4)
      .Field("emoteCancelArea", &Self::emoteCancelArea)
      .Field("switchEmoteWheelMobile", &Self::switchEmoteWheelMobile)
      .Field("switchEmoteWheelMobileButton", &Self::switchEmoteWheelMobileButton)
      .Field("emoteWheel1InputAction", &Self::emoteWheel1InputAction)
      .Field("emoteWheel2InputAction", &Self::emoteWheel2InputAction)
      .Field("emoteWheel3InputAction", &Self::emoteWheel3InputAction)
      .Field("emoteWheel4InputAction", &Self::emoteWheel4InputAction)
      .Field("mousePositionInputAction", &Self::mousePositionInputAction)
      .Field("selectEmoteInputAction", &Self::selectEmoteInputAction)
      .Field("invalidEmoteSound", &Self::invalidEmoteSound)
      .Field("onEmotePerformed", &Self::onEmotePerformed)
      .Property("OpenEmoteWheel", &Self::OpenEmoteWheel)
      .Operation("PerformEmoteAll", &Self::PerformEmoteAll)
      .Operation("CancelEmote", &Self::CancelEmote)
      .Operation("InvalidEmote", &Self::InvalidEmote)
      .Operation("SelectEmote", &Self::SelectEmote)
      .Operation("ShowEmoteCancelArea", &Self::ShowEmoteCancelArea)
      .Operation("MobileEmote", &Self::MobileEmote)
      .Operation("MobileSwitchEmoteWheel", &Self::MobileSwitchEmoteWheel);
}

void EmoteController::OnEnable() {
  emoteWheel1InputAction.Subscribe(this, &EmoteController::OnEmote1);
  emoteWheel2InputAction.Subscribe(this, &EmoteController::OnEmote2);
  emoteWheel3InputAction.Subscribe(this, &EmoteController::OnEmote3);
  emoteWheel4InputAction.Subscribe(this, &EmoteController::OnEmote4);
  mousePositionInputAction.Subscribe(this, &EmoteController::OnMousePosition);
  selectEmoteInputAction.Subscribe(this, &EmoteController::OnSelectEmote);
}

void EmoteController::OnDisable() {
  for (InputActionReference* action :
       {&emoteWheel1InputAction, &emoteWheel2InputAction, &emoteWheel3InputAction, &emoteWheel4InputAction,
        &mousePositionInputAction, &selectEmoteInputAction}) {
    action->Unsubscribe(this);
  }
}

void EmoteController::OnStart() {
  CloseAll();
  // This object stays active; CloseAll and MobileEmote switch only the button.
  switchEmoteWheelMobile->SetActive(true);
}

std::array<EmoteWheel*, EmoteController::kWheelCount> EmoteController::Wheels() const {
  return {emoteWheel1, emoteWheel2, emoteWheel3, emoteWheel4};
}

// A hold that began in a conversation or a cutscene is not one to open a wheel once it ends.
void EmoteController::OnWheelButton(size_t wheel, const InputContext& context) {
  Singletons::MobileControls::HideForHardwareInput();
  const GameState state = GameController::Instance()->State();
  held_[wheel] = context.ReadButton() && (state == GameState::Running || state == GameState::SelectEmote);
}

void EmoteController::OnMousePosition(const InputContext& context) {
  if (openEmoteWheel_) openEmoteWheel_->SetMousePosition(context.ReadVector());
}

void EmoteController::OnFrame() {
  const GameState state = GameController::Instance()->State();
  // Left open, a wheel would cover a conversation or a respawn that cut in, and could end it.
  if (openEmoteWheel_ && state != GameState::SelectEmote) return CloseAll();
  // held_ is kept while the player isn't walking, so a button still down opens its wheel once
  // walking resumes.
  if ((state != GameState::Running && state != GameState::SelectEmote) || !PlayerIsWalking()) return;

  const auto wheels = Wheels();
  // Tests before it decrements, so the unsigned index visits 3, 2, 1, 0 and stops without
  // wrapping. If two buttons are down and no wheel is open, the higher wheel wins.
  for (size_t i = kWheelCount; i-- > 0;) {
    // A wheel left out is null and would match an empty openEmoteWheel_ below, which would end the
    // loop before the lower wheels had their turn.
    if (!wheels[i]) continue;
    // A second button pressed while a wheel is open changes nothing, and its flag is cleared with
    // the rest when the first wheel's choice ends.
    if (held_[i] && !openEmoteWheel_) Open(*wheels[i]);
    if (!held_[i] && openEmoteWheel_ == wheels[i]) return SelectEmote();
  }
}

void EmoteController::Open(EmoteWheel& wheel) {
  // Only hides the old wheel: its selection is not performed and the state stays SelectEmote,
  // which lets the mobile switch go from one wheel to the other.
  if (openEmoteWheel_) openEmoteWheel_->CloseEmoteWheel();
  openEmoteWheel_ = wheel;
  wheel.OpenEmoteWheel();
  ShowEmoteCancelArea(true);
}

// Leaves the game state alone, because OnFrame calls this when another state has already taken
// over. CancelEmote is what returns to Running.
void EmoteController::CloseAll() {
  openEmoteWheel_ = nullptr;
  // A button still down after a cancel would otherwise reopen its wheel on the next frame. It has
  // to be pressed again.
  held_ = {};
  for (EmoteWheel* wheel : Wheels()) {
    if (wheel) wheel->CloseEmoteWheel();
  }
  ShowEmoteCancelArea(false);
  switchEmoteWheelMobileButton->SetActive(false);
}

void EmoteController::SelectEmote() {
  if (openEmoteWheel_) openEmoteWheel_->CloseEmoteWheelAndExecuteEmote();
}

void EmoteController::CancelEmote() {
  CloseAll();
  GameController::Instance()->SetState(GameState::Running);
}

void EmoteController::InvalidEmote() { invalidEmoteSound->Play(); }

void EmoteController::RefuseEmote() {
  InvalidEmote();
  // An emote can be refused with no wheel open; the test keeps that from forcing Running over some
  // other state.
  if (GameController::Instance()->State() == GameState::SelectEmote) CancelEmote();
}

void EmoteController::PerformEmoteFromWheel(const std::string& emoteName, bool playSound) {
  // The stick or the mouse that chose the slice is still moving.
  CameraController::Instance()->PreventCameraMovement(0.5f);
  // The event and the tutorial follow only an emote that was really performed, while the wheel
  // closes either way. The last argument leaves stopCurrentEmote off.
  if (GameController::Instance()->Player()->Emotes()->PerformEmote(emoteName, playSound, false)) {
    onEmotePerformed.Raise();
    AdvanceTutorial("Demo0.3/Tutorial/Emote");
  }
  CloseAll();
}

void EmoteController::PerformEmoteAll(const std::string& emoteName, bool playSound, bool stopCurrentEmote) {
  for (const Spider::BodyMovement* spider : GameController::Instance()->Spiders()) {
    // Spiders that are missing or have no emotes are passed over, so the others still perform.
    if (spider && spider->Emotes()) spider->Emotes()->PerformEmote(emoteName, playSound, stopCurrentEmote);
  }
}

void EmoteController::MobileEmote(bool value) {
  // An open wheel means SelectEmote, so lifting the finger then is ignored and held_[0] stays set.
  // The wheel remains open for a second touch to choose or cancel.
  if (GameController::Instance()->State() != GameState::Running || !PlayerIsWalking()) return;
  held_[0] = value;
  // Not on a release: a finger that lifts after a cancel would leave the button on the screen.
  switchEmoteWheelMobileButton->SetActive(value);
}

void EmoteController::MobileSwitchEmoteWheel(bool) {
  // Does nothing unless one of the first two wheels is held.
  if (!held_[0] && !held_[1]) return;
  const bool toSecond = held_[0];
  // The flags move along with the wheel: from wheel 1, held_ goes from {true, false} to {false,
  // true}. Otherwise OnFrame would take the new wheel's button as released and select at once.
  held_[0] = !toSecond;
  held_[1] = toSecond;
  Open(toSecond ? *emoteWheel2 : *emoteWheel1);
}

}  // namespace Scripts::Emotes
