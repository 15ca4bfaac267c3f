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
  static void ClosePage(SceneObject& homePanel, PanelGroup& pages);

  bool ignoreInput_ = false;
  bool isRebinding_ = false;

 private:
  int settingsIndex_ = 0;
};

}  // namespace Scripts
