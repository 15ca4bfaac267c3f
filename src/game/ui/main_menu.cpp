/*
 * Runs the main menu as a small state machine: activeMenuWindow_ names the window, menuWindows_
 * maps it to an object, and showing one switches the others off. The back action leads up one
 * level through Back. Beside this, a trailer can cover the menu; it restarts on a timer until some
 * key stops it. OnStart must fill the map before a window can be shown.
 */
#include "game/ui/main_menu.h"

#include "engine/animation/video_player.h"
#include "engine/scene/type.h"
#include "game/audio/music_controller.h"
#include "game/settings/settings_controller.h"
#include "game/ui/trailer.h"
#include "game/wardrobe/saved_look.h"

namespace Scripts::Ui {

using General::MenuWindow;

ENGINE_TYPE(MainMenu);

void MainMenu::Describe(Type<MainMenu>& type) {
  type.Field("mainMenu", &MainMenu::mainMenu)
      .Field("creditsMenu", &MainMenu::creditsMenu)
      .Field("optionsMenu", &MainMenu::optionsMenu)
      .Field("audioOptions", &MainMenu::audioOptions)
      .Field("graphicsOptions", &MainMenu::graphicsOptions)
      .Field("languageOptions", &MainMenu::languageOptions)
      .Field("accessibilityOptions", &MainMenu::accessibilityOptions)
      .Field("gameplayOptions", &MainMenu::gameplayOptions)
      .Field("uiOptions", &MainMenu::uiOptions)
      .Field("controlsMenu", &MainMenu::controlsMenu)
      .Field("startMenu", &MainMenu::startMenu)
      .Field("idleTrailerVideoPlayer", &MainMenu::idleTrailerVideoPlayer)
      .Field("idleTrailerImage", &MainMenu::idleTrailerImage)
      .Field("idleTrailerDuration", &MainMenu::idleTrailerDuration)
      .Field("backInputAction", &MainMenu::backInputAction)
      .Field("anyKeyInputAction", &MainMenu::anyKeyInputAction)
      .Field("onStart", &MainMenu::onStart)
      .Property("ActiveMenuWindow", &MainMenu::activeMenuWindow_)
      .Operation("SetActiveMenuWindow", &MainMenu::SetActiveMenuWindow)
      .Operation("ShowActiveMenuWindow", &MainMenu::ShowActiveMenuWindow)
      .Operation("SetMenuWindowActive", &MainMenu::SetMenuWindowActive)
      .Operation("Back", &MainMenu::Back)
      .Operation("PlayIdleTrailer", &MainMenu::PlayIdleTrailer)
      .Operation("StopIdleTrailer", &MainMenu::StopIdleTrailer)
      .Operation("ResetSpiderCustomization", &MainMenu::ResetSpiderCustomization);
}

void MainMenu::OnCreate() {
  // The first menu keeps the instance; a later one is handed over for destruction and leaves it
  // untouched.
  if (instance) {
    DestroyDuplicate(*this);
  } else {
    instance = this;
  }
}

void MainMenu::OnEnable() {
  backInputAction.Subscribe(this, &MainMenu::OnBack);
  anyKeyInputAction.Subscribe(this, &MainMenu::OnAnyKey);
}

void MainMenu::OnDisable() {
  // Undoes the subscriptions of OnEnable, so a disabled menu does not react to input and enabling
  // it again does not subscribe twice.
  backInputAction.Unsubscribe(this);
  anyKeyInputAction.Unsubscribe(this);
}

void MainMenu::OnStart() {
  using enum MenuWindow;
  idleTrailerRepeatTimer_ = idleTrailerDuration;
  Singletons::MusicController::Instance()->StartMusic(Singletons::LevelMusic::Menu);
  // None stands for the main screen itself, which is why going back to None shows mainMenu.
  menuWindows_ = {{None, mainMenu},
                  {Credits, creditsMenu},
                  {Options, optionsMenu},
                  {Audio, audioOptions},
                  {Graphics, graphicsOptions},
                  {Language, languageOptions},
                  {Accessibility, accessibilityOptions},
                  {Gameplay, gameplayOptions},
                  {Controls, controlsMenu},
                  {Start, startMenu},
                  {MenuWindow::UI, uiOptions}};
  // Comes after the map is filled, as an empty map would leave the objects as they are, and before
  // onStart, so listeners find the menu ready and may switch windows.
  SetActiveMenuWindow(None);
  onStart.Raise();
}

void MainMenu::OnFrame() {
  // The timer runs only while the trailer is showing; it does not start the first run.
  if (!idleTrailerImage->ActiveSelf()) return;
  idleTrailerRepeatTimer_ -= Time::Delta();
  if (idleTrailerRepeatTimer_ <= 0) PlayIdleTrailer();
}

void MainMenu::SetActiveMenuWindow(MenuWindow menuWindow) {
  activeMenuWindow_ = menuWindow;
  ShowActiveMenuWindow();
}

void MainMenu::ShowActiveMenuWindow() {
  // This value has no object here, so the windows stay as they were.
  if (activeMenuWindow_ == MenuWindow::LevelFinished) return;
  // The lookup is guarded because operator[] would insert an empty entry for an unknown window,
  // which the loop in SetMenuWindowActive would then use. Unknown windows fall back to the main
  // screen.
  SetMenuWindowActive(menuWindows_.contains(activeMenuWindow_) ? menuWindows_[activeMenuWindow_] : mainMenu);
}

void MainMenu::SetMenuWindowActive(SceneObject* menuWindow) {
  // Compares by object, so one that is not in the map hides all the windows listed there.
  for (const auto& [window, object] : menuWindows_) object->SetActive(object.Get() == menuWindow);
}

void MainMenu::Back() {
  using enum MenuWindow;
  // Pages that return to Options: Audio goes back to Options, and a second call goes to None.
  // Credits and Start go straight to None.
  constexpr std::array kUnderOptions{Audio,    Graphics, Language,      Accessibility,
                                     Gameplay, Controls, MenuWindow::UI};
  if (activeMenuWindow_ == LevelFinished) return;
  SetActiveMenuWindow(std::ranges::count(kUnderOptions, activeMenuWindow_) > 0 ? Options : None);
}

void MainMenu::OnBack(const InputContext& context) {
  // Only a button that reads as pressed counts, so a callback for its release does not go back a
  // second time.
  if (context.ReadButton()) Back();
}

void MainMenu::OnAnyKey() {
  if (idleTrailerImage->ActiveSelf()) StopIdleTrailer();
}

void MainMenu::PlayIdleTrailer() {
  // Also runs on each repeat, since OnFrame restarts the trailer through this method.
  ResetSpiderCustomization();
  mainMenu->SetActive(false);
  // Without this the timer would stay at or below zero and OnFrame would restart the trailer every
  // frame.
  idleTrailerRepeatTimer_ = idleTrailerDuration;
  idleTrailerImage->SetActive(true);
  StartTrailerPlayback(*idleTrailerVideoPlayer);
}

void MainMenu::StopIdleTrailer() {
  idleTrailerRepeatTimer_ = idleTrailerDuration;
  idleTrailerImage->SetActive(false);
  StopTrailerPlayback(*idleTrailerVideoPlayer);
  // Only the main screen is hidden and brought back around the trailer; activeMenuWindow_ keeps
  // its value.
  mainMenu->SetActive(true);
}

void MainMenu::ResetSpiderCustomization() {
  Wardrobe::ResetSavedLook();
  Singletons::SettingsController& settings = *Singletons::SettingsController::Instance();
  // Inversion is cleared for mouse and gamepad alike, on both axes.
  settings.SetMouseInvertXAxis(false);
  settings.SetMouseInvertYAxis(false);
  settings.SetGamepadInvertXAxis(false);
  settings.SetGamepadInvertYAxis(false);
}

}  // namespace Scripts::Ui
