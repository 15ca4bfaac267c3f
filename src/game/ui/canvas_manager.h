#pragma once

#include "game/ui/tabbed_menu.h"

namespace Engine {
class VideoPlayer;
}

namespace Scripts {

class SelectionManager;

/// The main menu: from the splash over the arachnophobia notice to the tabs and their pages, and the trailer.
class CanvasManager : public TabbedMenu {
 public:
  enum class CanvasType {
    Quit,
    Splash,
    Arachnophobia,
    Main,
    Settings,
    Controls,  ///< The key bindings.
    ControlsSettings,
    Islands,
    Profiles,
    Credits,
    Trailer,
  };

  static void Describe(Type<CanvasManager>& type);

  /// Opens a page of the selected tab.
  void TogglePanelPage(int index);
  /// The answer to the quit confirmation.
  void QuitGame(bool val);
  void PlayTrailer();
  void StopTrailer();
  void ResetSpiderCustomization();
  Sequence IgnoreInputCoroutine();

  Ref<SceneObject> islandsHomePanel, profilesHomePanel, creditsHomePanel;
  Ref<SelectionManager> homeSelectionManager;
  Ref<PanelGroup> islandPanelGroup, profilesPanelGroup, creditsPanelGroup;
  Ref<SceneObject> mainCanvas;
  Ref<VideoPlayer> trailerVideoPlayer;
  Ref<SceneObject> trailerImage;  ///< The trailer runs while this is active.
  float trailerDuration = 30;     ///< Seconds.
  InputActionReference anyKeyInputAction;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Enter();
  void Back();
  void LeaveMain();
  void RunTrailer();

  CanvasType currentCanvas_ = CanvasType::Splash;
  float trailerRepeatTimer_ = 0;
};

}  // namespace Scripts
