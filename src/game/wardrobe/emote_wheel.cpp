/*
 * Builds a ring of slices at the start and, while open, turns the pointer or stick into a slice
 * number and highlights that slice. EmoteController opens the wheel, feeds it positions and asks
 * it to close. On a choice the wheel hides itself first, then hands the controller the emote's
 * name or a cancel. A selection of -1 stands for none.
 */
#include "game/wardrobe/emote_wheel.h"

#include "engine/dialogue/localized_text.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/wardrobe/emote_assets.h"
#include "game/wardrobe/emote_controller.h"

namespace Scripts::Emotes {

using Singletons::GameController;

namespace {

constexpr float kSliceAngle = 360.0f / EmoteWheel::kSliceCount;

// Slice 0 is centred on the positive x axis, and numbers grow with the angle. Adding 360 keeps
// fmod's result positive, as atan2 goes down to -180; the half slice moves the borders off the
// centres. If there were 8 slices of 45 degrees, -10 would give fmod(372.5, 360) = 12.5 and slice
// 0, and 90 would give 112.5 and slice 2.
int SliceToward(Vec2 direction) {
  const float angle = std::atan2(direction.y, direction.x) * kRadToDeg;
  return static_cast<int>(std::fmod(angle + 360 + kSliceAngle / 2, 360.0f) / kSliceAngle);
}

}  // namespace

void EmoteSlice::SetBackgroundImageColor(Color color) { backgroundImage->color = color; }

ENGINE_TYPE(EmoteWheel);

void EmoteWheel::Describe(Type<EmoteWheel>& type) {
  type.Field("baseColor", &EmoteWheel::baseColor)
      .Field("hoverColor", &EmoteWheel::hoverColor)
      .Field("sliceContainer", &EmoteWheel::sliceContainer)
      .Field("mobileTouchArea", &EmoteWheel::mobileTouchArea)
      .Field("emoteSlicePrefab", &EmoteWheel::emoteSlicePrefab)
      .Field("emotes", &EmoteWheel::emotes)
      .Field("minMouseDistanceToSelect", &EmoteWheel::minMouseDistanceToSelect)
      .Field("maxMouseDistanceToSelect", &EmoteWheel::maxMouseDistanceToSelect)
      .Field("minStickDistanceToSelect", &EmoteWheel::minStickDistanceToSelect)
      .Property("isOpen", &EmoteWheel::isOpen_)
      .Property("selection", &EmoteWheel::selection_);
}

void EmoteWheel::OnStart() {
  for (Transform* child : sliceContainer->Children()) Destroy(&child->Owner());
  SetOpen(false);
  // Numbers follow the array's order, so selection_ can be compared with a slice's position in
  // OnFrame.
  for (int number = 0; EmoteSlice & slice : emoteSlices_) slice = BuildSlice(number++);
}

EmoteSlice EmoteWheel::BuildSlice(int number) {
  SceneObject& object = Instantiate(*emoteSlicePrefab, sliceContainer);
  object.SetActive(true);
  object.Get<RectTransform>()->SetAnchoredPosition(Vec2(0));
  // Turned back by half a slice to agree with the borders in SliceToward: with 8 slices, slice 0
  // would start at -22.5 degrees and slice 1 at 22.5.
  const Quat turn = AngleAxis((static_cast<float>(number) - 0.5f) * kSliceAngle, kForward);
  object.GetTransform().SetLocalRotation(turn);

  EmoteSlice slice{object.Get<Image>(), object.GetInChildren<Text>(Search::All)};
  slice.SetBackgroundImageColor(baseColor);
  // Sets the world rotation, after the slice's own turn, so the label stays upright.
  slice.emoteDisplayText->GetTransform().SetRotation(kNoRotation);
  // With fewer emotes than slices the rest show a dash, and choosing one of them cancels.
  if (number < std::ssize(emotes)) {
    slice.emoteDisplayText->Owner().Add<LocalizedText>().SetField(emotes[number]->displayName);
  } else {
    slice.emoteDisplayText->SetText("-");
  }
  return slice;
}

void EmoteWheel::OnFrame() {
  if (!isOpen_) return;
  UpdateSelection();
  for (int number = 0; EmoteSlice & slice : emoteSlices_) {
    // Every slice is coloured each frame, which also clears the last highlight; -1 matches no
    // slice.
    slice.SetBackgroundImageColor(number++ == selection_ ? hoverColor : baseColor);
  }
}

void EmoteWheel::UpdateSelection() {
  if (GameController::Instance()->InputIsKeyboardMouse()) {
    SelectAtPointer(mousePosition_);
  } else if (const float tilt = glm::length(mousePosition_); tilt > minStickDistanceToSelect) {
    // A stick that springs back keeps its slice.
    selection_ = SliceToward(mousePosition_);
  }
}

void EmoteWheel::SelectAtPointer(Vec2 position) {
  const Vec2 centered = position - ScreenSize() / 2.0f;
  // Measured in half screen heights, so the limits hold at any resolution: at 1920x1080, a pointer
  // 270 pixels from the centre is at 0.5.
  const float distance = glm::length(centered) / (ScreenSize().y / 2);
  const bool onRing = distance > minMouseDistanceToSelect && distance < maxMouseDistanceToSelect;
  selection_ = onRing ? SliceToward(centered) : -1;
}

void EmoteWheel::SetOpen(bool open) {
  isOpen_ = open;
  sliceContainer->Owner().SetActive(open);
  mobileTouchArea->SetActive(open);
}

void EmoteWheel::OpenEmoteWheel() {
  if (isOpen_) return;
  // A slice left over from the last opening must not be performed by a quick press and release.
  selection_ = -1;
  mousePosition_ = Vec2(0);
  SetOpen(true);
  // Without this state the controller would close the wheel again on its next frame.
  GameController::Instance()->SetState(GameController::GameState::SelectEmote);
}

void EmoteWheel::CloseEmoteWheel() {
  if (isOpen_) SetOpen(false);
}

void EmoteWheel::CloseEmoteWheelAndExecuteEmote() {
  if (!isOpen_) return;
  // Hidden before the controller is called, as its CloseAll comes back to this wheel and then
  // finds it closed.
  SetOpen(false);
  EmoteController& controller = *EmoteController::Instance();
  const int chosen = std::exchange(selection_, -1);
  if (chosen < 0 || chosen >= std::ssize(emotes)) {
    controller.CancelEmote();
  } else if (emotes[chosen]->emoteName.empty()) {
    controller.InvalidEmote();
    // InvalidEmote only plays the sound; the cancel is what closes up and returns to Running.
    controller.CancelEmote();
  } else {
    controller.PerformEmoteFromWheel(emotes[chosen]->emoteName, true);
  }
}

void EmoteWheel::MobileExecuteEmote(Vec2 position) {
  // The touch alone decides: it replaces any earlier selection, and one off the ring gives -1 and
  // so cancels.
  SelectAtPointer(position);
  CloseEmoteWheelAndExecuteEmote();
}

}  // namespace Scripts::Emotes
