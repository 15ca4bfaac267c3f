// Respawns, coins, rewards, dialogues and cutscenes.
#include "engine/ui/text.h"
#include "game/audio/music_controller.h"
#include "game/camera/camera_controller.h"
#include "game/core/fade_animation.h"
#include "game/core/game_controller.h"
#include "game/core/utils.h"
#include "game/npc/quest_rewards.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/spider_interaction.h"
#include "game/ui/notification_popup.h"
#include "game/web/web_controller.h"
#include "game/world/race_controller.h"

namespace Scripts::Singletons {
namespace {

// Only German and English have a message; `QuestFinished` shows the popup with the reward's
// picture whatever the language.
std::string RewardMessage(const Quests::QuestRewardSO& reward) {
  const SystemLanguage language = SettingsController::Instance()->Language();
  if (language == SystemLanguage::German) return "Du hast " + reward.rewardNameGerman + " erhalten!";
  return language == SystemLanguage::English ? "You got " + reward.rewardNameEnglish + "!" : "";
}

}  // namespace

// First of three steps: this one stops time and starts the fade, `FadeOutFinished` moves the
// player, and `FadeInFinished` gives play back. The state stays `Respawn` throughout, so a second
// call meanwhile is dropped and can't replace the target. A null transform is passed on as it is
// and means the player's stored point.
void GameController::RespawnPlayer(Transform* newRespawnTransform, bool playSound) {
  if (state_ == GameState::Respawn) return;
  respawnTransform_ = newRespawnTransform;
  if (playSound) {
    const GeneralSoundStruct& sounds = MusicController::Instance()->GeneralSoundList();
    (newRespawnTransform ? sounds.fire_hurt : sounds.respawn).Start();
  }
  CloseControls();
  CameraController::Instance()->EndFreeLook();
  // Comes after `CloseControls`, since that window has its own hold on time and closing it later
  // could undo this stop.
  Time::SetScale(0);
  WebController::Instance()->Respawn();
  respawnFadeAnimation->StartFadeOutAnimation();
  SetState(GameState::Respawn);
}

// The player moves before the camera is told to look behind them, so that it lines up with the new
// place. Time already runs during the fade-in.
void GameController::FadeOutFinished() {
  player_->Respawn(respawnTransform_);
  respawnFadeAnimation->StartFadeInAnimation();
  Time::SetScale(1);
  CameraController::Instance()->LookBehindPlayer();
  CameraController::Instance()->OnRespawn();
}

void GameController::FadeInFinished() {
  // Time goes on behind the level's last window, and a fall must not take it away.
  const bool finished = levelFinishedPopup && levelFinishedPopup->ActiveSelf();
  // The popup had to be checked before this call, which changes the view to that of normal play.
  SetState(GameState::Running);
  if (finished) ShowLevelFinished();
}

// Without a reset point nothing happens; passing null on would send the player to the stored point
// instead. `Resume` has to come before `RespawnPlayer`, which stops time again for the fade.
void GameController::ResetPlayer() {
  if (!resetPoint) return;
  Resume();
  RespawnPlayer(resetPoint, false);
  // Or its clock would run on, and the next landing anywhere would bring the player back to the race.
  if (Game::RaceController::Instance) Game::RaceController::Instance->CancelRace();
}

void GameController::SkipTutorial() {
  if (!skipTutorialSpawnPoint) return;
  Resume();
  RespawnPlayer(skipTutorialSpawnPoint, false);
  // Raised while the fade has only begun: the player is still at the old place until
  // `FadeOutFinished`.
  onSkipTutorial.Raise();
}

// Moves at once and keeps the rotation, with no fade and no change of state or time.
void GameController::MovePlayer(Vec3 position) {
  player_->Respawn(position, player_->GetTransform().Rotation());
}

// Entries whose spider is gone are skipped, and null means that no name matched. An empty name
// matches the first spider still there.
Transform* GameController::GetSpiderPosition(const std::string& spiderName) const {
  for (const Spider::BodyMovement* spider : spiders_) {
    if (spider && Utils::ContainsIgnoringCase(spider->Owner().Name(), spiderName))
      return &spider->GetTransform();
  }
  return nullptr;
}

void GameController::RespawnAllSpiders() {
  // Loops over a copy, so a change to `spiders_` during a `Respawn` can't invalidate the loop.
  for (Spider::BodyMovement* spider : std::vector(spiders_)) {
    if (spider) spider->Respawn();
  }
}

void GameController::SetRespawnPosition(Transform* newRespawnPosition) {
  player_->SetRespawnPosition(newRespawnPosition);
}

void GameController::AddBabySpider(SceneObject& babySpider) {
  if (auto* spider = babySpider.Get<Spider::BodyMovement>()) spiders_.emplace_back(spider);
}

void GameController::AddCoins(int amount) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits and then clamped, as `int` overflow is undefined: 2,147,483,600
  // coins plus 100 gives 2,147,483,647.
  SetCoins(static_cast<int>(std::clamp<int64_t>(int64_t{coins_} + amount, Limits::min(), Limits::max())));
}

void GameController::SetCoins(int amount) {
  coins_ = amount;
  coinsText->SetText(std::to_string(coins_));
}

void GameController::ShowNotificationPopup(const std::string& title, const std::string& message,
                                           SceneObject* image, float displayTime, bool showTitle,
                                           bool showImage) {
  notificationPopup->ShowNotification(title, message, image, displayTime, showTitle, showImage);
}

// A quest without an entry in `questRewards`, or a level without that table, skips popup and
// sound, but the event is still raised.
void GameController::QuestFinished(const std::string& questName) {
  if (const Quests::QuestRewardSO* reward = questRewards ? questRewards->Find(questName) : nullptr) {
    ShowNotificationPopup("", RewardMessage(*reward), reward->questReward, 2, false, true);
    MusicController::Instance()->PlaySound("event:/game/general/reward_received");
  }
  onQuestFinished.Raise();
}

void GameController::LevelFinished() {
  // A repeated call while the window is up would play the fanfare again.
  if (levelFinishedPopup->ActiveSelf()) return;
  ShowLevelFinished();
  // Here and not with the window, which comes back after the controls window and after a respawn.
  MusicController::Instance()->PlaySound("event:/game/general/level_finished");
}

void GameController::ShowLevelFinished() {
  CloseControls();
  // With this, `ResumeLastState` leads back to play and not to whatever came before the window.
  lastState_ = GameState::Running;
  state_ = GameState::LevelFinished;
  SetActiveMenuWindow(General::MenuWindow::LevelFinished);
}

void GameController::StartDialogue() {
  SetState(GameState::Dialogue);
  player_->ResetInput();
}

void GameController::EndDialogue() {
  // A dialogue that ends behind the level's last window must not replace it with the HUD.
  if (levelFinishedPopup && levelFinishedPopup->ActiveSelf()) return;
  CloseControls();
  state_ = GameState::Running;
  SetMenuWindowActive(gameplayUI);
  if (auto* interaction = player_->Owner().GetInChildren<Spider::SpiderInteraction>()) {
    interaction->StartInteractionCooldown();
  }
}

void GameController::StartCutscene() {
  player_->StartSequence(player_->ResetLegs(Spider::BodyMovement::MovementState::Walking));
  SetState(GameState::Cutscene);
}

void GameController::StartPlayerAnimation() { player_->SetIsAnimated(true); }

void GameController::StopPlayerAnimation() { player_->StopPlayerAnimation(); }

// Takes the name by value: the coroutine goes on after its caller has returned, when a reference
// could dangle.
Sequence GameController::LoadLevelCoroutine(std::string levelName) {
  co_await Seconds(0.1f);
  LoadLevel(levelName);
}

}  // namespace Scripts::Singletons
