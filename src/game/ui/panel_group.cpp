/*
 * Switches between the pages of a menu, sideways with paired fly-out and fly-in animations, or
 * vertically with a fly-up and fly-down. `SetPageIndex` records the change and `ShowCurrentPanel`
 * plays it from the two stored indices, so these must be set first. The panel components only pick
 * and start feedback players; the group decides which page moves and in which direction.
 */
#include "game/ui/panel_group.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/type.h"
#include "engine/ui/layout_group.h"
#include "game/audio/music_controller.h"

namespace Scripts {

ENGINE_TYPE(FeelPanel);
ENGINE_TYPE(SettingsFeelPanel);
ENGINE_TYPE(PanelGroup);

void FeelPanel::Describe(Type<FeelPanel>& type) {
  type.Field("onEnableFlyInLeft", &FeelPanel::onEnableFlyInLeft)
      .Field("onEnableFlyInRight", &FeelPanel::onEnableFlyInRight)
      .Field("onDisableFlyOutLeft", &FeelPanel::onDisableFlyOutLeft)
      .Field("onDisableFlyOutRight", &FeelPanel::onDisableFlyOutRight);
}

// Stops both ways out first, as the page may be called back while it is still leaving, and two
// opposed animations would then run at once.
void FeelPanel::PlayOnEnable(int index) {
  onDisableFlyOutRight->Stop();
  onDisableFlyOutLeft->Stop();
  (index != 0 ? onEnableFlyInLeft : onEnableFlyInRight)->Play();
}

void FeelPanel::PlayOnDisable(int index) {
  onEnableFlyInLeft->Stop();
  onEnableFlyInRight->Stop();
  (index != 0 ? onDisableFlyOutLeft : onDisableFlyOutRight)->Play();
}

void SettingsFeelPanel::Describe(Type<SettingsFeelPanel>& type) {
  type.Field("onDisableFlyUp", &SettingsFeelPanel::onDisableFlyUp)
      .Field("onDisableFlyDown", &SettingsFeelPanel::onDisableFlyDown);
}

void SettingsFeelPanel::PlayFlyUp() {
  onDisableFlyDown->Stop();
  onDisableFlyUp->Play();
}

void SettingsFeelPanel::PlayFlyDown() {
  onDisableFlyUp->Stop();
  onDisableFlyDown->Play();
}

void PanelGroup::Describe(Type<PanelGroup>& type) {
  type.Field("panels", &PanelGroup::panels)
      .Property("PanelIndex", &PanelGroup::panelIndex_)
      .Operation("SetPageIndex", &PanelGroup::SetPageIndex)
      .Operation("FlyPanelUp", &PanelGroup::FlyPanelUp)
      .Operation("FlyPanelDown", &PanelGroup::FlyPanelDown);
}

void PanelGroup::OnCreate() {
  for (LayoutGroup* group : Owner().GetAllInChildren<LayoutGroup>()) layoutGroups_.emplace_back(group);
}

void PanelGroup::SetPageIndex(int index, bool playAnimation) {
  oldPanelIndex_ = std::exchange(panelIndex_, index);
  if (playAnimation) ShowCurrentPanel();
  for (const LayoutGroup* group : layoutGroups_) {
    if (group) RectTransform::Of(*group).MarkLayoutDirty();
  }
}

void PanelGroup::ShowCurrentPanel() {
  if (panelIndex_ == oldPanelIndex_) return;
  FeelPanel* leaving = Page(oldPanelIndex_).Get<FeelPanel>();
  FeelPanel* coming = Page(panelIndex_).Get<FeelPanel>();
  // Without a `FeelPanel` on both pages there is no pair to animate, so the pages swap at once and
  // no sound plays.
  if (!leaving || !coming) {
    Page(oldPanelIndex_).SetActive(false);
    Page(panelIndex_).SetActive(true);
    return;
  }
  // Going from page 1 to 2 gives 1, so both pages play their left animations; going back from 2 to
  // 1 gives 0 and the right ones.
  const int toTheLeft = oldPanelIndex_ < panelIndex_ ? 1 : 0;
  leaving->PlayOnDisable(toTheLeft);
  coming->PlayOnEnable(toTheLeft);
  Singletons::MusicController::Instance()->PageChangeSound();
}

void PanelGroup::FlyPanelUp(int index) {
  // With both indices equal, a later `ShowCurrentPanel` returns early instead of sliding pages.
  // `FlyPanelDown` finds the raised page again through `panelIndex_`.
  panelIndex_ = oldPanelIndex_ = index;
  Ref(Page(index).Get<SettingsFeelPanel>())->PlayFlyUp();
}

void PanelGroup::FlyPanelDown() { Ref(Page(panelIndex_).Get<SettingsFeelPanel>())->PlayFlyDown(); }

}  // namespace Scripts
