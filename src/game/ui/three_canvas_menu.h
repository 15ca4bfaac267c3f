// The simple main menu: a main canvas that opens a settings canvas or a profile canvas.
#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Engine {
class FeedbackPlayer;
}

namespace Scripts {

class MainMenuCanvasManager : public Component {
 public:
  static void Describe(Type<MainMenuCanvasManager>& type);
  /// 0 is the profiles and 1 the settings.
  void OpenCanvas(int canvasIndex);

  Ref<SceneObject> mainMenuCanvas, profileCanvas, settingsCanvas;
};

/// Leads back from the settings canvas.
class SettingsCanvasManager : public Component {
 public:
  static void Describe(Type<SettingsCanvasManager>& type);

  Ref<SceneObject> mainMenuCanvas, settingsCanvas;
  InputActionReference backInputAction;

 private:
  void OnEnable() override { backInputAction.Subscribe(this, &SettingsCanvasManager::OnBack); }
  void OnDisable() override { backInputAction.Unsubscribe(this); }
  void OnBack();
};

/// Plays an animation whenever its canvas is activated.
class FeelCanvas : public Component {
 public:
  static void Describe(Type<FeelCanvas>& type);

  Ref<FeedbackPlayer> onEnableAnimation;

 private:
  void OnEnable() override;
};

}  // namespace Scripts
