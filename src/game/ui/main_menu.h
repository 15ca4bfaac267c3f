#pragma once

#include <map>

#include "engine/input/input_action.h"
#include "game/core/menu_window.h"
#include "game/core/script.h"

namespace Engine {
class VideoPlayer;
}

namespace Scripts::Ui {

/// The main menu that shows one window at a time, as the game controller does in a level.
class MainMenu : public Component {
 public:
  static void Describe(Type<MainMenu>& type);
  static Ref<MainMenu> Instance() { return instance; }

  void SetActiveMenuWindow(General::MenuWindow menuWindow);
  void ShowActiveMenuWindow();
  /// Hides all other windows.
  void SetMenuWindowActive(SceneObject* menuWindow);
  void Back();

  void PlayIdleTrailer();
  void StopIdleTrailer();
  /// The saved look, and the inverted axes too.
  void ResetSpiderCustomization();

  Ref<SceneObject> mainMenu, creditsMenu, optionsMenu, audioOptions, graphicsOptions, languageOptions;
  Ref<SceneObject> accessibilityOptions, gameplayOptions, uiOptions, controlsMenu, startMenu;
  Ref<VideoPlayer> idleTrailerVideoPlayer;
  Ref<SceneObject> idleTrailerImage;  ///< The trailer runs while this is active.
  float idleTrailerDuration = 30;     ///< Seconds.
  InputActionReference backInputAction, anyKeyInputAction;
  Event<> onStart;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnBack(const InputContext& context);
  void OnAnyKey();

  static inline Ref<MainMenu> instance;

  General::MenuWindow activeMenuWindow_ = General::MenuWindow::None;
  std::map<General::MenuWindow, Ref<SceneObject>> menuWindows_;
  float idleTrailerRepeatTimer_ = 0;
};

}  // namespace Scripts::Ui
