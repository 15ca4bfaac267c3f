/*
 * Turns input actions into what the photo mode consumes: buttons become events, while the axes are
 * stored for others to read each frame. OnStart makes all the subscriptions. Separately, it
 * watches the action maps for a change of device, so that the info bar can follow.
 */
#include "game/photo/photo_mode_inputs.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "game/photo/info_bar_controller.h"

namespace Scripts::PhotoMode {

ENGINE_TYPE(PhotoModeInputs);

void PhotoModeInputs::Describe(Type<PhotoModeInputs>& type) {
  using Self = PhotoModeInputs;
  type.Field("infoBarController", &Self::infoBarController)
      .Field("photoModeActionAsset", &Self::photoModeActionAsset)
      .Field("submitAction", &Self::submitAction)
      .Field("navigationAction", &Self::navigationAction)
      .Field("pauseAction", &Self::pauseAction)
      .Field("resetAction", &Self::resetAction)
      .Field("toggleInterfaceAction", &Self::toggleInterfaceAction)
      .Field("toggleGridAction", &Self::toggleGridAction)
      .Field("swapStickerAction", &Self::swapStickerAction)
      .Field("deleteStickerAction", &Self::deleteStickerAction)
      .Field("flipStickerAction", &Self::flipStickerAction)
      .Field("modifier1Action", &Self::modifier1Action)
      .Field("modifier2Action", &Self::modifier2Action)
      .Field("SubmitEvent", &Self::SubmitEvent)
      .Field("PauseEvent", &Self::PauseEvent)
      .Field("ResetEvent", &Self::ResetEvent)
      .Field("ToggleInterfaceEvent", &Self::ToggleInterfaceEvent)
      .Field("ToggleGridEvent", &Self::ToggleGridEvent)
      .Field("SwapStickerEvent", &Self::SwapStickerEvent)
      .Field("DeleteStickerEvent", &Self::DeleteStickerEvent)
      .Field("FlipStickerEvent", &Self::FlipStickerEvent)
      .Property("moveAxis", &Self::moveAxis);
}

void PhotoModeInputs::OnStart() {
  InputActionAsset& asset = Input::Get().GetAsset(photoModeActionAsset);
  asset.Enable();

  const auto raise = [this](const InputActionReference& action, const PhotoModeButtonEvent& event) {
    // The capture refers to the event passed in, not to a copy, so listeners added later are
    // reached too. The event must outlive the subscription, as the members used below do.
    action.Subscribe(this, [&event] { event.Raise(); });
  };
  raise(submitAction, SubmitEvent);
  raise(resetAction, ResetEvent);
  raise(pauseAction, PauseEvent);
  raise(toggleGridAction, ToggleGridEvent);
  raise(toggleInterfaceAction, ToggleInterfaceEvent);
  raise(swapStickerAction, SwapStickerEvent);
  raise(deleteStickerAction, DeleteStickerEvent);
  raise(flipStickerAction, FlipStickerEvent);
  // The three values stay as last reported until the next report, which lets PhotoMode::OnFrame
  // read them in frames without any input.
  navigationAction.Subscribe(this, [this](const InputContext& c) { moveAxis = c.ReadVector(); });
  modifier1Action.Subscribe(this, [this](const InputContext& c) { modifier1_value = c.ReadFloat(); });
  modifier2Action.Subscribe(this, [this](const InputContext& c) { modifier2_value = c.ReadFloat(); });

  // Only the first two maps are watched, so their order in the asset matters. An asset with fewer
  // is fine, as take stops at the end.
  for (const auto& map : asset.maps | std::views::take(2)) {
    map->actionTriggered.Add(this, &PhotoModeInputs::PhotoModeInputs_actionTriggered);
  }
}

void PhotoModeInputs::PhotoModeInputs_actionTriggered(const InputContext& context) {
  // Stores the new device and compares the old one in a single step, so the bars are set only on a
  // change. Going from keyboard to mouse counts as a change, but both belong to one scheme and the
  // same bar stays.
  if (std::exchange(currentInputDevice_, context.device) == context.device) return;
  infoBarController->SetKeyboardModeActive(SchemeOf(context.device) == Scheme::KeyboardAndMouse);
}

}  // namespace Scripts::PhotoMode
