/*
 * Opens and closes the pages of the pause menu and records in `currentCanvas_` which one is
 * showing. `TogglePanelPage` combines the active tab with the given index to choose a page, and
 * the back action in `OnFrame` closes it. The opening and closing themselves are inherited from
 * `TabbedMenu`; this class adds the menu music and the opening animation.
 */
#include "game/ui/pause_menu_manager.h"

#include "engine/scene/type.h"
#include "game/audio/music_controller.h"
#include "game/ui/feedback_manager.h"
#include "game/ui/panel_group.h"
#include "game/ui/tab_group.h"

namespace Scripts {

ENGINE_TYPE(PauseMenuManager);

namespace {

// Compared with `GetActiveTabIndex`, so the order here must follow the order of the tabs in
// `tabGroup`. The -1 for no selected tab matches none of them.
enum Tab { kMapTab, kQuestsTab, kSettingsTab, kControlsTab };

}  // namespace

void PauseMenuManager::Describe(Type<PauseMenuManager>& type) {
  type.Inherit<TabbedMenu>()
      .Field("mapHomePanel", &PauseMenuManager::mapHomePanel)
      .Field("wardrobeHomePanel", &PauseMenuManager::wardrobeHomePanel)
      .Field("mapPanelGroup", &PauseMenuManager::mapPanelGroup)
      .Field("wardrobePanelGroup", &PauseMenuManager::wardrobePanelGroup)
      .Property("CurrentCanvas", &PauseMenuManager::currentCanvas_)
      .Operation("TogglePanelPage", &PauseMenuManager::TogglePanelPage);
}

void PauseMenuManager::OnEnable() {
  TabbedMenu::OnEnable();
  shownInFrame_ = Time::FrameCount();
}

void PauseMenuManager::OnStart() {
  Singletons::MusicController& music = *Singletons::MusicController::Instance();
  music.StartMusic(Singletons::LevelMusic::Menu);
  // Starting music lets the game's sounds go on, but the game still stands.
  if (Time::Scale() == 0) music.BusList().soundGame->SetPaused(true);
  currentCanvas_ = CanvasType::Pause;
  FeedbackManager::Instance()->pauseFlyUp->Play();
}

void PauseMenuManager::OnFrame() {
  if (ignoreInput_ || !backInputAction.WasPerformedThisFrame()) return;
  if (Time::FrameCount() == shownInFrame_) return;  // That back paused the game.
  // The state returns to `Pause` only if `ClosePage` reports true; otherwise it stays as it was.
  if (ClosePage()) currentCanvas_ = CanvasType::Pause;
}

void PauseMenuManager::TogglePanelPage(int index) {
  const int tab = tabGroup->GetActiveTabIndex();
  if (tab == kMapTab && index == 0) {
    OpenPage(*mapHomePanel, *mapPanelGroup, 0, index);
    currentCanvas_ = CanvasType::Map;
  } else if (tab == kMapTab && index == 1) {
    OpenPage(*wardrobeHomePanel, *wardrobePanelGroup, 1, index);
    currentCanvas_ = CanvasType::Wardrobe;
  } else if (tab == kQuestsTab) {
    // Only the state changes for this tab; no page is opened here.
    currentCanvas_ = CanvasType::Quests;
  } else if (tab == kSettingsTab) {
    // Every index is passed on for settings, whereas the map and controls tabs accept only 0 and 1
    // and ignore the rest.
    OpenSettingsPage(index);
    currentCanvas_ = CanvasType::Settings;
  } else if (tab == kControlsTab && (index == 0 || index == 1)) {
    OpenControlsPage(index);
    currentCanvas_ = index == 0 ? CanvasType::ControlsSettings : CanvasType::Controls;
  }
}

}  // namespace Scripts
