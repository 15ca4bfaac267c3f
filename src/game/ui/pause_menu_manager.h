#pragma once

#include "game/ui/tabbed_menu.h"

namespace Scripts {

/// Moves between the pages of the pause canvas. Pausing and resuming are the game controller's.
class PauseMenuManager : public TabbedMenu {
 public:
  enum class CanvasType {
    Quit,
    Pause,
    Map,
    Wardrobe,
    Quests,
    Settings,
    Controls,  ///< The key bindings.
    ControlsSettings,
  };

  static void Describe(Type<PauseMenuManager>& type);

  /// Opens a page of the selected tab.
  void TogglePanelPage(int index);

  Ref<SceneObject> mapHomePanel, wardrobeHomePanel;
  Ref<PanelGroup> mapPanelGroup, wardrobePanelGroup;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  CanvasType currentCanvas_ = CanvasType::Pause;
  uint64_t shownInFrame_ = 0;
};

}  // namespace Scripts
