#pragma once

#include "game/core/script.h"

namespace Engine {
class PlayerInput;
}

namespace Scripts::PhotoMode {

class PhotoMode;
class PhotoModeStickerController;

/// Enters and leaves the photo mode: stops time and the game's input, but leaves the game's state alone.
class PhotoModePauser : public Component {
 public:
  static void Describe(Type<PhotoModePauser>& type);

  bool GamePaused() const { return gamePaused_; }
  void PauseAction() { PauseGame(!gamePaused_); }
  /// While a sticker is being placed it only ends that.
  void PauseGame(bool pause);

  bool pauseActionActivation = false;  ///< The pause event toggles the photo mode, whatever the game is at.

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<PlayerInput> playerInput_;
  Ref<PhotoMode> photoModeBehaviors_;
  Ref<PhotoModeStickerController> stickerController_;
  bool gamePaused_ = false;
};

}  // namespace Scripts::PhotoMode
