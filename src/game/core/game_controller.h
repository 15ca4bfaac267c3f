#pragma once

#include "engine/base/color.h"
#include "engine/input/input_action.h"
#include "game/core/menu_window.h"
#include "game/core/singleton.h"

namespace Engine {
class Canvas;
class Image;
class PlayerInput;
class Text;
}  // namespace Engine

namespace Scripts::General {
class FadeAnimation;
}
namespace Scripts::Quests {
class QuestRewardDictionarySO;
}
namespace Scripts::Spider {
class BodyMovement;
}
namespace Scripts::UI {
class NotificationPopup;
}

namespace Scripts::Singletons {

enum class LevelMusic;

/// The hub of a level: its state gates input, cameras and UI everywhere. `game_controller.cpp` has the
/// states and windows, `game_controller_events.cpp` respawns, coins, rewards, dialogues and cutscenes.
class GameController : public Singleton<GameController> {
 public:
  enum class GameState {
    Running,
    Paused,
    SelectEmote,
    PerformEmote,
    Dialogue,
    Cutscene,
    FreeLook,
    Respawn,
    Trailer,
    LevelFinished,
    Debugging,
  };

  static void Describe(Type<GameController>& type);
  GameController();

  GameState State() const { return state_; }
  /// Shows or hides the HUD, and switches the camera brain, as the new state needs.
  void SetState(GameState value);
  /// Changes the state, and whether play has its controls, and nothing else.
  void WriteState(GameState value);
  GameState LastState() const { return lastState_; }
  void ResumeLastState() { SetState(lastState_); }

  Ref<Spider::BodyMovement> Player() const { return player_; }
  const std::vector<Ref<Spider::BodyMovement>>& Spiders() const { return spiders_; }
  Ref<Image> CrossHairs() const { return crossHairs; }
  bool IsMonolog() const { return isMonolog_; }
  void SetIsMonolog(bool value) { isMonolog_ = value; }
  bool InputIsKeyboardMouse() const;
  bool DeviceConnected() const;

  General::MenuWindow ActiveMenuWindow() const { return activeMenuWindow_; }
  void SetActiveMenuWindow(General::MenuWindow menuWindow);
  void ShowActiveMenuWindow();
  /// Hides all other windows.
  void SetMenuWindowActive(SceneObject* menuWindow);
  /// Pauses, or resumes.
  void PauseGame();
  void Back();
  /// Opens or closes the controls window.
  void ShowControls();
  /// That window stops time, so whatever hides it must close it properly: it gives way to what the state
  /// shows.
  void CloseControls();
  void OpenControlsMenu();
  void OpenWardrobe();

  /// Behind a fade, at this transform or else at the player's stored point.
  void RespawnPlayer(Transform* newRespawnTransform, bool playSound = true);
  void FadeOutFinished();
  void FadeInFinished();
  void ResetPlayer();
  void SkipTutorial();
  void MovePlayer(Vec3 position);
  /// The first spider whose name contains this, in any letter case.
  Transform* GetSpiderPosition(const std::string& spiderName) const;
  void RespawnAllSpiders();
  void SetRespawnPosition(Transform* newRespawnPosition);
  void AddBabySpider(SceneObject& babySpider);

  void AddCoins(int amount);
  void SetCoins(int amount);
  void ShowNotificationPopup(const std::string& title, const std::string& message, SceneObject* image,
                             float displayTime, bool showTitle, bool showImage);
  void QuestFinished(const std::string& questName);
  /// Puts up the level's last window with its fanfare.
  void LevelFinished();

  void StartDialogue();
  void EndDialogue();
  void StartCutscene();
  void EndCutscene() { SetState(GameState::Running); }
  void StartPlayerAnimation();
  void StopPlayerAnimation();

  /// Without a fade, and without resetting the quests.
  void LoadLevel(const std::string& levelName) { World::Current().LoadScene(levelName); }
  Sequence LoadLevelCoroutine(std::string levelName);
  void ExitGame() { World::Current().Quit(); }

  LevelMusic levelMusic;
  Ref<Canvas> gameCanvas;
  Ref<SceneObject> gameplayUI;
  Ref<SceneObject> pauseMenu;
  Ref<SceneObject> optionsMenu;
  Ref<SceneObject> audioOptions;
  Ref<SceneObject> graphicsOptions;
  Ref<SceneObject> languageOptions;
  Ref<SceneObject> accessibilityOptions;
  Ref<SceneObject> gameplayOptions;
  Ref<SceneObject> uiOptions;
  Ref<SceneObject> controlsMenu;
  Ref<SceneObject> wardrobeMenu;
  Ref<SceneObject> levelFinishedPopup;
  Ref<UI::NotificationPopup> notificationPopup;
  Ref<Text> coinsText;
  Vec2 moveInputAnimation{0};  ///< What an animated spider follows instead of its input.
  Ref<General::FadeAnimation> respawnFadeAnimation;
  Ref<Transform> skipTutorialSpawnPoint;
  Ref<Transform> resetPoint;
  Ref<Image> crossHairs;
  Color webTargetActiveColor;
  Color noWebTargetActiveColor;
  std::shared_ptr<Quests::QuestRewardDictionarySO> questRewards;
  InputActionReference pauseInputAction;
  InputActionReference backInputAction;
  InputActionReference showControlsInputAction;
  Event<> onSkipTutorial;
  Event<> onQuestFinished;
  Event<> onContinue;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnPause(const InputContext& context);
  void OnBack(const InputContext& context);
  void OnShowControls(const InputContext& context);
  /// The windows and the HUD that a state shows.
  void ShowStateView(GameState state);
  /// Not while a window that stops play shows: that window takes play's controls, and a press made meanwhile
  /// is gone when it closes.
  bool PlayHasControls() const;
  void GivePlayItsControls(bool give) const;
  void UpdatePlayControls() const { GivePlayItsControls(PlayHasControls()); }
  /// The level's last window, silently: also when it comes back after a respawn behind it.
  void ShowLevelFinished();
  void Freeze();
  /// Does nothing during play.
  void Resume();
  Sequence OpenWardrobeCoroutine();

  std::vector<Ref<Spider::BodyMovement>> spiders_;
  Ref<Spider::BodyMovement> player_;
  Ref<PlayerInput> playerInputRef_;
  Ref<Transform> respawnTransform_;
  std::map<General::MenuWindow, Ref<SceneObject>> menuWindows_;
  int coins_ = 0;
  GameState lastState_ = GameState::Running;
  GameState state_ = GameState::Running;
  General::MenuWindow activeMenuWindow_ = General::MenuWindow::None;
  bool isMonolog_ = false;
};

}  // namespace Scripts::Singletons
