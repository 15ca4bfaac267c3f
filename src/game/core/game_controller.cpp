/*
 * Keeps the state of the game and, along with it, the visible window, the clock and whether play's
 * input gets through. The input handlers lead to `PauseGame`, `Back` and `ShowControls`, which
 * change the state, the window or both; play's controls are then brought up to date. `WriteState`
 * remembers the state being left, so that a pause or the console can return to it. `OnCreate` must
 * fill `menuWindows_` before a window can be shown.
 */
#include "game/core/game_controller.h"

#include "engine/input/input.h"
#include "engine/input/player_input.h"
#include "engine/rig/camera_brain.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/audio/music_controller.h"
#include "game/camera/camera_controller.h"
#include "game/console/debug_controller.h"
#include "game/spider/body_movement.h"
#include "game/wardrobe/emote_controller.h"
#include "game/web/web_controller.h"

namespace Scripts::Singletons {
namespace {

using General::MenuWindow;

// What the spider and its emote wheels answer to.
constexpr std::array kPlayMaps{"Player", "Emotes"};

// A point assigned beforehand wins over the name. If no object has the name, the point stays
// empty.
void FindIfUnset(Ref<Transform>& point, std::string_view name) {
  if (point) return;
  if (const SceneObject* object = World::Current().Find(name)) point = object->GetTransform();
}

}  // namespace

GameController::GameController() : levelMusic(LevelMusic::Tutorial) {}

void GameController::OnCreate() {
  Singleton::OnCreate();
  playerInputRef_ = Owner().Get<PlayerInput>();
  for (Spider::BodyMovement* spider : World::Current().FindAll<Spider::BodyMovement>()) {
    spiders_.emplace_back(spider);
    if (spider->IsPlayer()) player_ = spider;
  }
  // `None` stands for the gameplay UI, so closing the menus shows it again. Kinds without an entry
  // here, such as `Credits`, change no window in `ShowActiveMenuWindow`.
  menuWindows_ = {{MenuWindow::None, gameplayUI},
                  {MenuWindow::Pause, pauseMenu},
                  {MenuWindow::Options, optionsMenu},
                  {MenuWindow::Audio, audioOptions},
                  {MenuWindow::Graphics, graphicsOptions},
                  {MenuWindow::Language, languageOptions},
                  {MenuWindow::Accessibility, accessibilityOptions},
                  {MenuWindow::Gameplay, gameplayOptions},
                  {MenuWindow::Controls, controlsMenu},
                  {MenuWindow::Wardrobe, wardrobeMenu},
                  {MenuWindow::LevelFinished, levelFinishedPopup},
                  {MenuWindow::UI, uiOptions}};
  SetActiveMenuWindow(MenuWindow::None);
}

void GameController::OnEnable() {
  UpdatePlayControls();
  pauseInputAction.Subscribe(this, &GameController::OnPause);
  backInputAction.Subscribe(this, &GameController::OnBack);
  showControlsInputAction.Subscribe(this, &GameController::OnShowControls);
}

// The next scene starts with play's controls, whether or not it has a controller.
void GameController::OnDisable() {
  GivePlayItsControls(true);
  for (const auto* action : {&pauseInputAction, &backInputAction, &showControlsInputAction}) {
    action->Unsubscribe(this);
  }
}

void GameController::OnStart() {
  MusicController::Instance()->StartMusic(levelMusic);
  gameCanvas->worldCamera = CameraController::Instance()->UICamera();
  gameCanvas->planeDistance = 10;
  gameCanvas->sortingLayerName = "UI";
  SetCoins(coins_);
  FindIfUnset(resetPoint, "ResetPoint");
  FindIfUnset(skipTutorialSpawnPoint, "SkipTutorialRespawnPoint");
}

void GameController::OnFrame() {
  const WebController& webs = *WebController::Instance();
  crossHairs->SetEnabled(webs.CanShootWebs());
  crossHairs->color = webs.WebTargetActive() ? webTargetActiveColor : noWebTargetActiveColor;
}

bool GameController::InputIsKeyboardMouse() const {
  return playerInputRef_->CurrentControlScheme() == "Keyboard And Mouse";
}

bool GameController::DeviceConnected() const { return playerInputRef_->HasDevice(); }

// Changes neither windows nor the clock. Writing the same state twice makes it its own last state:
// after `Running`, `Paused`, `Paused` the way back to `Running` is lost, so callers check first.
void GameController::WriteState(GameState value) {
  lastState_ = std::exchange(state_, value);
  UpdatePlayControls();
}

// An open controls window takes play's controls in any state. Otherwise only `Paused` and
// `LevelFinished` do, so they stay on behind the console.
bool GameController::PlayHasControls() const {
  if (controlsMenu && controlsMenu->ActiveSelf()) return false;
  return state_ != GameState::Paused && state_ != GameState::LevelFinished;
}

// The controls window's own action stays: it also closes the window.
void GameController::GivePlayItsControls(bool give) const {
  if (!playerInputRef_) return;
  for (const auto& map : Input::Get().GetAsset(playerInputRef_->actions).maps) {
    if (std::ranges::find(kPlayMaps, map->name) == kPlayMaps.end()) continue;
    for (const auto& action : map->actions) {
      if (!showControlsInputAction || action.get() != &*showControlsInputAction) action->SetBlocked(!give);
    }
  }
}

void GameController::SetState(GameState value) {
  using enum GameState;
  // A value without a name is refused before anything has changed.
  if (EnumName(value).empty()) throw std::out_of_range("value");
  WriteState(value);
  // After the state is written, because closing the window shows the view of `state_`.
  if (value == Running) CloseControls();
  // The pause menu, the level's last window and the console are put up by the operations that enter their
  // states, so setting one of those states by name changes no window.
  if (value != Paused && value != LevelFinished && value != Debugging) ShowStateView(value);
  // A cutscene switches the camera brain off, and play or dialogue switches it on. Other states
  // leave it as it is, so a state set in between does not disturb a cutscene's camera.
  if (value == Running || value == Dialogue || value == Cutscene) {
    CameraController::Instance()->Brain()->SetEnabled(value != Cutscene);
  }
}

void GameController::ShowStateView(GameState state) {
  using enum GameState;
  switch (state) {
    case Running:
      // Shows the gameplay UI without touching `activeMenuWindow_`, unlike the calls for the two
      // menus below.
      SetMenuWindowActive(gameplayUI);
      break;
    case Paused:
      SetActiveMenuWindow(MenuWindow::Pause);
      break;
    case LevelFinished:
      SetActiveMenuWindow(MenuWindow::LevelFinished);
      break;
    // The comparison also ends the recursion, which would go on for ever if the last state were
    // `Debugging` too.
    case Debugging:
      // The world goes on behind the console, as it was when the console opened.
      if (lastState_ != Debugging) ShowStateView(lastState_);
      break;
    case SelectEmote:
    case PerformEmote:
    case Dialogue:
    case Cutscene:
    case FreeLook:
    case Respawn:
    case Trailer:
      gameplayUI->SetActive(false);
      break;
  }
}

void GameController::SetActiveMenuWindow(MenuWindow menuWindow) {
  activeMenuWindow_ = menuWindow;
  ShowActiveMenuWindow();
}

void GameController::ShowActiveMenuWindow() {
  if (menuWindows_.contains(activeMenuWindow_)) SetMenuWindowActive(menuWindows_[activeMenuWindow_]);
}

// Shows one of the listed windows and hides the others. Empty entries are skipped, and a null
// argument hides them all.
void GameController::SetMenuWindowActive(SceneObject* menuWindow) {
  // The old window first, so that its going undoes nothing that the new one sets up.
  for (const auto& [kind, window] : menuWindows_) {
    if (window && window != menuWindow) window->SetActive(false);
  }
  for (const auto& [kind, window] : menuWindows_) {
    if (window && window == menuWindow) window->SetActive(true);
  }
  UpdatePlayControls();
}

// Puts the controls window over whatever is shown. Unlike `ShowControls` it neither stops the
// clock nor changes `activeMenuWindow_`.
void GameController::OpenControlsMenu() {
  controlsMenu->SetActive(true);
  UpdatePlayControls();
}

void GameController::Freeze() {
  WriteState(GameState::Paused);
  MusicController::Instance()->Pause();
  Time::SetScale(0);
}

void GameController::PauseGame() {
  // The controls window has its own hold on the clock, and closing it sets the scale to 1. A pause
  // begun beneath it would then run on.
  if (controlsMenu && controlsMenu->ActiveSelf()) return;
  if (state_ == GameState::Running) {
    Freeze();
  } else if (state_ == GameState::Paused || state_ == GameState::LevelFinished) {
    ResumeLastState();
    MusicController::Instance()->Continue();
    Time::SetScale(1);
    onContinue.Raise();
  } else {
    return;
  }
  // Judged by the state after the switch: a fresh pause shows its menu, a resumed game the
  // gameplay UI.
  SetActiveMenuWindow(state_ == GameState::Paused ? MenuWindow::Pause : MenuWindow::None);
}

void GameController::Resume() {
  // `PauseGame` is a toggle, so calling it while `Running` would pause instead.
  if (state_ != GameState::Running) PauseGame();
}

// Goes up one level: from `Audio` to `Options`, then to `Pause`, then back to play. The last three
// kinds do not answer to it.
void GameController::Back() {
  switch (activeMenuWindow_) {
    case MenuWindow::None:
      if (state_ == GameState::Debugging) {
        DebugController::Instance()->Cancel();
      } else if (InputIsKeyboardMouse()) {
        PauseGame();
      }
      break;
    case MenuWindow::Pause:
    case MenuWindow::LevelFinished:
      PauseGame();
      break;
    case MenuWindow::Options:
      SetActiveMenuWindow(MenuWindow::Pause);
      break;
    case MenuWindow::Audio:
    case MenuWindow::Graphics:
    case MenuWindow::Language:
    case MenuWindow::Accessibility:
    case MenuWindow::Gameplay:
    case MenuWindow::UI:
      SetActiveMenuWindow(MenuWindow::Options);
      break;
    case MenuWindow::Controls:
      ShowControls();
      break;
    case MenuWindow::Credits:
    case MenuWindow::Wardrobe:
    case MenuWindow::Start:
      break;
  }
}

void GameController::ShowControls() {
  // A respawn runs the clock for its fade and closes the window itself.
  if (state_ == GameState::Paused || state_ == GameState::Respawn) return;
  // The same action opens and closes the window.
  if (controlsMenu->ActiveSelf()) return CloseControls();
  // An open emote wheel gives way, or letting go of its key behind the window would choose an emote.
  if (state_ == GameState::SelectEmote) Emotes::EmoteController::Instance()->CancelEmote();
  Time::SetScale(0);
  SetActiveMenuWindow(MenuWindow::Controls);
}

void GameController::CloseControls() {
  // Without an open window nothing happens, so callers need not check, and a paused game's clock
  // stays at 0.
  if (!controlsMenu || !controlsMenu->ActiveSelf()) return;
  Time::SetScale(1);
  // Hidden before the controls are updated, since `PlayHasControls` answers no while the window is
  // active.
  controlsMenu->SetActive(false);
  activeMenuWindow_ = MenuWindow::None;
  ShowStateView(state_);
  // Needed for states such as `Dialogue`, whose view only hides the gameplay UI and updates no
  // controls.
  UpdatePlayControls();
}

void GameController::OpenWardrobe() { StartSequence(OpenWardrobeCoroutine()); }

Sequence GameController::OpenWardrobeCoroutine() {
  // The state is looked at after this wait, since it may change during the frame.
  co_await NextFrame();
  // From the pause menu it must not make "paused" the state to go back to.
  if (state_ != GameState::Paused) Freeze();
  SetActiveMenuWindow(MenuWindow::Wardrobe);
}

/// With keyboard and mouse the back action pauses instead, since both are on Escape.
void GameController::OnPause(const InputContext& context) {
  if (context.ReadButton() && !InputIsKeyboardMouse()) PauseGame();
}

void GameController::OnBack(const InputContext& context) {
  if (context.ReadButton()) Back();
}

void GameController::OnShowControls(const InputContext& context) {
  if (context.ReadButton()) ShowControls();
}

}  // namespace Scripts::Singletons
