#pragma once

#include "game/core/script.h"

namespace Engine {
class PlayerInput;
}

namespace Scripts {

/// Decides from the UI's selection when a menu button is heard.
class MenuSoundController : public Component {
 public:
  static void Describe(Type<MenuSoundController>& type);

  /// Sounds when the selection has moved from one element to another.
  void PlayButtonHoverSound();
  /// Sounds for the element that was hovered last, but never for keyboard and mouse.
  void PlayButtonClickSound();
  /// Keeps the first selection on the next page silent.
  void ChangePanel() { lastSelected_ = nullptr; }

 private:
  void OnStart() override;

  Ref<SceneObject> lastSelected_;
  Ref<PlayerInput> playerInput_;
};

}  // namespace Scripts
