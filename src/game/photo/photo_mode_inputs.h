#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Scripts::PhotoMode {

class InfoBarController;

using PhotoModeButtonEvent = Event<>;

/// Turns the photo mode's own actions into events and values, and tells the hint bars of the device in use.
class PhotoModeInputs : public Component {
 public:
  static void Describe(Type<PhotoModeInputs>& type);

  Ref<InfoBarController> infoBarController;
  std::string photoModeActionAsset;  ///< The name of an input-action asset.
  InputActionReference submitAction, navigationAction, pauseAction, resetAction;
  InputActionReference toggleInterfaceAction, toggleGridAction;
  InputActionReference swapStickerAction, deleteStickerAction, flipStickerAction;
  InputActionReference modifier1Action, modifier2Action;
  PhotoModeButtonEvent SubmitEvent, PauseEvent, ResetEvent, ToggleInterfaceEvent, ToggleGridEvent;
  PhotoModeButtonEvent SwapStickerEvent, DeleteStickerEvent, FlipStickerEvent;

  Vec2 moveAxis{0};
  float modifier1_value = 0;
  float modifier2_value = 0;

 private:
  void OnStart() override;
  void PhotoModeInputs_actionTriggered(const InputContext& context);

  std::optional<Device> currentInputDevice_;
};

}  // namespace Scripts::PhotoMode
