/*
 * Keeps the hint bars, the menus and the camera input in step with two flags, sticker mode and
 * keyboard mode. A change of either flag ends in StickerModeActivation, which sets everything
 * again from both.
 */
#include "game/photo/info_bar_controller.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "game/photo/custom_input_provider.h"

namespace Scripts::PhotoMode {

ENGINE_TYPE(InfoBarController);

void InfoBarController::Describe(Type<InfoBarController>& type) {
  using Self = InfoBarController;
  type.Field("photoModeMenus", &Self::photoModeMenus)
      .Field("defaultInfoBarKeyboard", &Self::defaultInfoBarKeyboard)
      .Field("stickerInfoBarKeyboard", &Self::stickerInfoBarKeyboard)
      .Field("defaultInfoBarGamepad", &Self::defaultInfoBarGamepad)
      .Field("stickerInfoBarGamepad", &Self::stickerInfoBarGamepad)
      .Field("photoModeCameraInputProvider", &Self::photoModeCameraInputProvider)
      .Field("keyboardModeActive", &Self::keyboardModeActive)
      .Operation("StickerModeActivation", &Self::StickerModeActivation)
      .Operation("SetKeyboardModeActive", &Self::SetKeyboardModeActive);
}

void InfoBarController::OnCreate() { photoModeMenusCanvas_ = photoModeMenus->Get<CanvasGroup>(); }

void InfoBarController::StickerModeActivation(bool active) {
  stickerModeActive_ = active;
  photoModeMenusCanvas_->interactable = !active;
  photoModeCameraInputProvider->active = !active;
  // The two flags pick exactly one of the four bars: with a gamepad and a sticker in hand, only
  // stickerInfoBarGamepad is shown.
  defaultInfoBarKeyboard->SetActive(keyboardModeActive && !active);
  stickerInfoBarKeyboard->SetActive(keyboardModeActive && active);
  defaultInfoBarGamepad->SetActive(!keyboardModeActive && !active);
  stickerInfoBarGamepad->SetActive(!keyboardModeActive && active);
}

void InfoBarController::SetKeyboardModeActive(bool active) {
  keyboardModeActive = active;
  // Runs again with the remembered sticker mode, so a change of device swaps the bar without
  // ending the placing of a sticker.
  StickerModeActivation(stickerModeActive_);
}

}  // namespace Scripts::PhotoMode
