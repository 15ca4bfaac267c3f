/*
 * Switches canvases by activating one and deactivating another. OpenCanvas leaves the main canvas,
 * OnBack returns to it from the settings, and FeelCanvas plays its animation whenever it is
 * enabled.
 */
#include "game/ui/three_canvas_menu.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(MainMenuCanvasManager);
ENGINE_TYPE(SettingsCanvasManager);
ENGINE_TYPE(FeelCanvas);

void MainMenuCanvasManager::Describe(Type<MainMenuCanvasManager>& type) {
  type.Field("mainMenuCanvas", &MainMenuCanvasManager::mainMenuCanvas)
      .Field("profileCanvas", &MainMenuCanvasManager::profileCanvas)
      .Field("settingsCanvas", &MainMenuCanvasManager::settingsCanvas)
      .Operation("OpenCanvas", &MainMenuCanvasManager::OpenCanvas);
}

void MainMenuCanvasManager::OpenCanvas(int canvasIndex) {
  // Without this test, any index other than 0 would open the settings.
  if (canvasIndex != 0 && canvasIndex != 1) return;
  (canvasIndex == 0 ? profileCanvas : settingsCanvas)->SetActive(true);
  mainMenuCanvas->SetActive(false);
}

void SettingsCanvasManager::Describe(Type<SettingsCanvasManager>& type) {
  type.Field("mainMenuCanvas", &SettingsCanvasManager::mainMenuCanvas)
      .Field("settingsCanvas", &SettingsCanvasManager::settingsCanvas)
      .Field("backInputAction", &SettingsCanvasManager::backInputAction);
}

void SettingsCanvasManager::OnBack() {
  // The subscription follows this component and not the settings canvas, so back can arrive while
  // the settings are closed. It must not bring up the main canvas then.
  if (!settingsCanvas->ActiveSelf()) return;
  settingsCanvas->SetActive(false);
  mainMenuCanvas->SetActive(true);
}

void FeelCanvas::Describe(Type<FeelCanvas>& type) {
  type.Field("onEnableAnimation", &FeelCanvas::onEnableAnimation);
}

void FeelCanvas::OnEnable() { onEnableAnimation->Play(); }

}  // namespace Scripts
