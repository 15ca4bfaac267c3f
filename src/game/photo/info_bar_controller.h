#pragma once

#include "game/core/script.h"

namespace Engine {
class CanvasGroup;
}

namespace Scripts::PhotoMode {

class CustomInputProvider;

/// Shows the hint bar for the device and the mode, and locks menus and camera while a sticker is placed.
class InfoBarController : public Component {
 public:
  static void Describe(Type<InfoBarController>& type);

  void StickerModeActivation(bool active);
  void SetKeyboardModeActive(bool active);

  Ref<SceneObject> photoModeMenus;
  Ref<SceneObject> defaultInfoBarKeyboard, stickerInfoBarKeyboard;
  Ref<SceneObject> defaultInfoBarGamepad, stickerInfoBarGamepad;
  Ref<CustomInputProvider> photoModeCameraInputProvider;
  bool keyboardModeActive = true;

 private:
  void OnCreate() override;

  Ref<CanvasGroup> photoModeMenusCanvas_;
  bool stickerModeActive_ = false;
};

}  // namespace Scripts::PhotoMode
