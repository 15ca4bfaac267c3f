// What content and playtests see of the game controller.
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/music_controller.h"
#include "game/core/fade_animation.h"
#include "game/core/game_controller.h"
#include "game/npc/quest_rewards.h"
#include "game/spider/body_movement.h"
#include "game/ui/notification_popup.h"

namespace Scripts::Singletons {

ENGINE_TYPE(GameController);

// The strings are the names by which the controller is reached from outside C++. Renaming a member
// leaves its string as it was, while changing a string breaks whatever still uses the old one.
// Being a static member lets this method bind the private `activeMenuWindow_` and `coins_`.
// `State` is written through `SetState`, so assigning it by name also switches the HUD and the
// camera brain. `LastState`, `Player`, `Spiders` and the two input queries have a getter and no
// setter. `WriteState`, `CloseControls`, `GetSpiderPosition` and `AddBabySpider` get no name here.
void GameController::Describe(Type<GameController>& type) {
  using Self = GameController;
  // `Inherit` brings in `dontDestroyOnLoad`. `activeMenuWindow` and `coins` are bound to the bare
  // fields with no method between; `SetCoins` is what keeps `coinsText` in step with the number.
  // `FadeOutFinished` and `FadeInFinished` are the later steps of a respawn and belong after
  // `RespawnPlayer`, in that order: the first moves the player and restarts time, the second
  // returns to `Running`. `RespawnPlayer` has two entries because a member pointer carries no
  // default arguments: the method itself needs both, and the lambda at the end takes just the
  // place and lets C++ fill in `playSound = true`.
  type.Inherit<Singleton>()
      .Field("levelMusic", &Self::levelMusic)
      .Field("gameCanvas", &Self::gameCanvas)
      .Field("gameplayUI", &Self::gameplayUI)
      .Field("pauseMenu", &Self::pauseMenu)
      .Field("optionsMenu", &Self::optionsMenu)
      .Field("audioOptions", &Self::audioOptions)
      .Field("graphicsOptions", &Self::graphicsOptions)
      .Field("languageOptions", &Self::languageOptions)
      .Field("accessibilityOptions", &Self::accessibilityOptions)
      .Field("gameplayOptions", &Self::gameplayOptions)
      .Field("uiOptions", &Self::uiOptions)
      .Field("controlsMenu", &Self::controlsMenu)
      .Field("wardrobeMenu", &Self::wardrobeMenu)
      .Field("levelFinishedPopup", &Self::levelFinishedPopup)
      .Field("notificationPopup", &Self::notificationPopup)
      .Field("coinsText", &Self::coinsText)
      .Field("moveInputAnimation", &Self::moveInputAnimation)
      .Field("respawnFadeAnimation", &Self::respawnFadeAnimation)
      .Field("skipTutorialSpawnPoint", &Self::skipTutorialSpawnPoint)
      .Field("resetPoint", &Self::resetPoint)
      .Field("crossHairs", &Self::crossHairs)
      .Field("webTargetActiveColor", &Self::webTargetActiveColor)
      .Field("noWebTargetActiveColor", &Self::noWebTargetActiveColor)
      .Field("questRewards", &Self::questRewards)
      .Field("pauseInputAction", &Self::pauseInputAction)
      .Field("backInputAction", &Self::backInputAction)
      .Field("showControlsInputAction", &Self::showControlsInputAction)
      .Field("onSkipTutorial", &Self::onSkipTutorial)
      .Field("onQuestFinished", &Self::onQuestFinished)
      .Field("onContinue", &Self::onContinue)
      .Property("State", &Self::State, &Self::SetState)
      .Property("IsMonolog", &Self::IsMonolog, &Self::SetIsMonolog)
      .Property("activeMenuWindow", &Self::activeMenuWindow_)
      .Property("coins", &Self::coins_)
      .Property("LastState", &Self::LastState)
      .Property("Player", &Self::Player)
      .Property("Spiders", &Self::Spiders)
      .Property("InputIsKeyboardMouse", &Self::InputIsKeyboardMouse)
      .Property("DeviceConnected", &Self::DeviceConnected)
      .Operation("ResumeLastState", &Self::ResumeLastState)
      .Operation("SetActiveMenuWindow", &Self::SetActiveMenuWindow)
      .Operation("ShowActiveMenuWindow", &Self::ShowActiveMenuWindow)
      .Operation("SetMenuWindowActive", &Self::SetMenuWindowActive)
      .Operation("PauseGame", &Self::PauseGame)
      .Operation("Back", &Self::Back)
      .Operation("ShowControls", &Self::ShowControls)
      .Operation("OpenControlsMenu", &Self::OpenControlsMenu)
      .Operation("OpenWardrobe", &Self::OpenWardrobe)
      .Operation("RespawnPlayer", &Self::RespawnPlayer)
      .Operation("FadeOutFinished", &Self::FadeOutFinished)
      .Operation("FadeInFinished", &Self::FadeInFinished)
      .Operation("ResetPlayer", &Self::ResetPlayer)
      .Operation("SkipTutorial", &Self::SkipTutorial)
      .Operation("MovePlayer", &Self::MovePlayer)
      .Operation("RespawnAllSpiders", &Self::RespawnAllSpiders)
      .Operation("SetRespawnPosition", &Self::SetRespawnPosition)
      .Operation("AddCoins", &Self::AddCoins)
      .Operation("SetCoins", &Self::SetCoins)
      .Operation("ShowNotificationPopup", &Self::ShowNotificationPopup)
      .Operation("QuestFinished", &Self::QuestFinished)
      .Operation("LevelFinished", &Self::LevelFinished)
      .Operation("StartDialogue", &Self::StartDialogue)
      .Operation("EndDialogue", &Self::EndDialogue)
      .Operation("StartCutscene", &Self::StartCutscene)
      .Operation("EndCutscene", &Self::EndCutscene)
      .Operation("StartPlayerAnimation", &Self::StartPlayerAnimation)
      .Operation("StopPlayerAnimation", &Self::StopPlayerAnimation)
      .Operation("LoadLevel", &Self::LoadLevel)
      .Operation("ExitGame", &Self::ExitGame)
      .Operation("RespawnPlayer", [](Self& self, Transform* place) { self.RespawnPlayer(place); });
}

}  // namespace Scripts::Singletons
