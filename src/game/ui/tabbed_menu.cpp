/*
 * Moves a menu between its home panels and the pages that cover them. Opening a page plays the
 * home panel's fly-up, remembers that panel and the page's group, and flies the page up. Closing
 * flies both down from what was remembered. The settings title is looked up by the index of the
 * page opened last, and written again when the settings report a change.
 */
#include "game/ui/tabbed_menu.h"

#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/settings/settings_controller.h"
#include "game/ui/menu_text.h"
#include "game/ui/panel_group.h"
#include "game/ui/tab_group.h"

namespace Scripts {

using Singletons::SettingsController;

ENGINE_TYPE(TabbedMenu);

void TabbedMenu::Describe(Type<TabbedMenu>& type) {
  type.Field("settingsHomePanel", &TabbedMenu::settingsHomePanel)
      .Field("controlsHomePanel", &TabbedMenu::controlsHomePanel)
      .Field("tabGroup", &TabbedMenu::tabGroup)
      .Field("settingsPanelGroup", &TabbedMenu::settingsPanelGroup)
      .Field("controlsPanelGroup", &TabbedMenu::controlsPanelGroup)
      .Field("bindingsPanelGroup", &TabbedMenu::bindingsPanelGroup)
      .Field("settingsTextField", &TabbedMenu::settingsTextField)
      .Field("settingNames", &TabbedMenu::settingNames)
      .Field("backInputAction", &TabbedMenu::backInputAction)
      .Field("enterInputAction", &TabbedMenu::enterInputAction)
      .Property("IsRebinding", &TabbedMenu::isRebinding_)
      .Operation("SetIgnoreInput", &TabbedMenu::SetIgnoreInput)
      .Operation("SetIsRebinding", &TabbedMenu::SetIsRebinding)
      .Operation("UpdateSettingsName", &TabbedMenu::UpdateSettingsName);
}

void TabbedMenu::OnEnable() {
  SettingsController::Instance()->OnSettingsUpdated.Add(this, &TabbedMenu::UpdateSettingsName);
}

void TabbedMenu::OnDisable() {
  // The controller may already be gone when the menu is disabled, so it is tested here and not in
  // OnEnable.
  if (auto settings = SettingsController::Instance()) settings->OnSettingsUpdated.Remove(this);
}

void TabbedMenu::UpdateSettingsName() {
  // The index starts at 0 and is also set by the controls pages, so settingNames needs an entry
  // for those too: at() throws when there is none.
  settingsTextField->SetText(MenuText(settingNames.at(static_cast<size_t>(settingsIndex_))));
}

void TabbedMenu::OpenPage(SceneObject& homePanel, PanelGroup& pages, int page, int index) {
  coveredHome_ = homePanel.Get<SettingsFeelPanel>();
  openPages_ = pages;
  coveredHome_->PlayFlyUp();
  settingsIndex_ = index;
  pages.FlyPanelUp(page);
}

void TabbedMenu::OpenSettingsPage(int index) {
  OpenPage(*settingsHomePanel, *settingsPanelGroup, index, index);
  // Comes after OpenPage, which sets the index that the title is looked up by.
  UpdateSettingsName();
}

void TabbedMenu::OpenControlsPage(int index) {
  // The index is also the page within the chosen group, so the key bindings are page 1 of
  // bindingsPanelGroup.
  OpenPage(*controlsHomePanel, index == 0 ? *controlsPanelGroup : *bindingsPanelGroup, index, index);
}

bool TabbedMenu::ClosePage() {
  if (!openPages_ || isRebinding_) return false;
  // Empties openPages_ along with the call, so a second close returns false and plays nothing.
  std::exchange(openPages_, nullptr)->FlyPanelDown();
  coveredHome_->PlayFlyDown();
  return true;
}

}  // namespace Scripts
