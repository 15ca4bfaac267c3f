#pragma once

#include <vector>

#include "game/core/script.h"

namespace Engine {
class FeedbackPlayer;
class LayoutGroup;
}  // namespace Engine

namespace Scripts {

/// How a page comes and goes sideways. An `index` of 0 means to the right, any other to the left.
class FeelPanel : public Component {
 public:
  static void Describe(Type<FeelPanel>& type);
  void PlayOnEnable(int index);
  void PlayOnDisable(int index);

  Ref<FeedbackPlayer> onEnableFlyInLeft, onEnableFlyInRight, onDisableFlyOutLeft, onDisableFlyOutRight;
};

/// How a page flies up over its home panel and back down, and how that panel gives way to it.
class SettingsFeelPanel : public Component {
 public:
  static void Describe(Type<SettingsFeelPanel>& type);
  void PlayFlyUp();
  void PlayFlyDown();

  Ref<FeedbackPlayer> onDisableFlyUp, onDisableFlyDown;
};

/// Pages of which one is current.
class PanelGroup : public Component {
 public:
  static void Describe(Type<PanelGroup>& type);

  void SetPageIndex(int index, bool playAnimation);
  /// Shows the change from the last page to the current one.
  void ShowCurrentPanel();
  void FlyPanelUp(int index);
  void FlyPanelDown();

  std::vector<Ref<SceneObject>> panels;

 private:
  void OnCreate() override;
  SceneObject& Page(int index) const { return *panels.at(static_cast<size_t>(index)); }

  int panelIndex_ = 0;
  int oldPanelIndex_ = 0;
  std::vector<Ref<LayoutGroup>> layoutGroups_;
};

}  // namespace Scripts
