#pragma once

#include <string>
#include <vector>

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Engine {
class Text;
}

namespace Scripts {

class PanelGroup;
class SettingsFeelPanel;
class TabGroup;

/// What the main menu's canvas and the pause canvas share: tabs with a home panel each, pages that fly up
/// over those, and a settings page whose title follows the language.
class TabbedMenu : public Component {
 public:
  static void Describe(Type<TabbedMenu>& type);

  void SetIgnoreInput(bool val) { ignoreInput_ = val; }
  /// While a key is being rebound, back leaves the key bindings open.
  void SetIsRebinding(bool val) { isRebinding_ = val; }
  void UpdateSettingsName();

  Ref<SceneObject> settingsHomePanel, controlsHomePanel;
  Ref<TabGroup> tabGroup;
  Ref<PanelGroup> settingsPanelGroup, controlsPanelGroup, bindingsPanelGroup;
  Ref<Text> settingsTextField;
  std::vector<std::string> settingNames;  ///< Text fields, by page index.
  InputActionReference backInputAction, enterInputAction;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void OpenPage(SceneObject& homePanel, PanelGroup& pages, int page, int index);
  void OpenSettingsPage(int index);
  /// 0 is the camera's settings, 1 the key bindings.
  void OpenControlsPage(int index);
  /// False when none is open, or when it must stay for a rebinding.
  bool ClosePage();

  bool ignoreInput_ = false;

 private:
  bool isRebinding_ = false;
  Ref<SettingsFeelPanel> coveredHome_;
  Ref<PanelGroup> openPages_;
  int settingsIndex_ = 0;
};

}  // namespace Scripts
