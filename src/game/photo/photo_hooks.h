// Actions that are reserved for photography. The game saves no pictures, so their handlers do nothing.
#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Scripts {

class PhotoModeHandler : public Component {
 public:
  static void Describe(Type<PhotoModeHandler>& type);

  InputActionReference playerInput, photoInput;

 private:
  void OnEnable() override { photoInput.Subscribe(this, &PhotoModeHandler::OnExit); }
  void OnDisable() override { photoInput.Unsubscribe(this); }
  void OnExit() {}
};

namespace Utils {

class Screenshot : public Component {
 public:
  static void Describe(Type<Screenshot>& type);

  void TakeScreenshot() {}

  int superSize = 1;
  InputActionReference screenshotInputAction, screenshotUIInputAction, screenshotPhotoModeInputAction;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnScreenshot(const InputContext& context);
};

}  // namespace Utils
}  // namespace Scripts
