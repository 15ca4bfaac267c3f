#pragma once

#include <vector>

#include "engine/input/input_action.h"
#include "engine/ui/handlers.h"
#include "game/core/script.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Scripts {

class PanelGroup;
class TabGroup;

/// One header of a tab group, whose direct child it is.
class TabButton : public Component, public HoverHandler, public PointerHandler {
 public:
  static void Describe(Type<TabButton>& type);
  void Select() { onTabSelected.Raise(); }
  void Deselect() { onTabDeselected.Raise(); }

  Ref<TabGroup> tabGroup;
  Ref<Image> background;
  Ref<Text> text;
  Event<> onTabSelected, onTabDeselected;

 private:
  void OnCreate() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
};

/// A row of tabs, of which it shows a window that slides with the selection.
class TabGroup : public Component {
 public:
  static void Describe(Type<TabGroup>& type);

  void OnTabEnter(TabButton& button);
  void OnTabExit(TabButton&) { ResetTabs(); }
  void OnTabSelected(TabButton& button, bool playAnimation);
  void SetActive(int index);
  /// Shows the tabs from `first` to `first + further`, and hides the rest.
  void ActivateTabs(int first, int further);
  void ResetTabs();
  /// -1 when no tab is selected.
  int GetActiveTabIndex() const;
  void SetHome(bool playAnimation);

  Color tabIdle, tabHover, tabActive, textActive, textIdle;
  InputActionReference tabLeftInputAction, tabRightInputAction;
  int start = 0;
  int length = 3;  ///< The window shows one tab more than this.
  Ref<PanelGroup> panelGroup;

 private:
  void OnStart() override;
  void OnFrame() override;
  int SelectedPlace() const { return selectedTab_->GetTransform().SiblingIndex(); }

  std::vector<Ref<TabButton>> tabButtons_;
  Ref<TabButton> selectedTab_;
};

}  // namespace Scripts
