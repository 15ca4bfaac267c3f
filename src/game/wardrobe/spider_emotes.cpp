/*
 * Runs a character's emotes, from the request through the animator's trigger to the return to
 * walking. `PerformEmote` checks the name, switches the game's state for the player and starts
 * `EmoteCoroutine`, which waits for the legs before it sets the trigger. An emote is left through
 * `SetWalkingState`, called directly or by way of `StopEmote`. `playSound_` is set before the
 * sequence starts, and `PlaySound` consults it for each sound that a clip asks for.
 */
#include "game/wardrobe/spider_emotes.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "game/audio/music_controller.h"
#include "game/core/game_controller.h"
#include "game/npc/walking_npc.h"
#include "game/spider/body_movement.h"
#include "game/wardrobe/emote_assets.h"
#include "game/wardrobe/emote_controller.h"

namespace Scripts::Emotes {

using Singletons::GameController;
using Singletons::MusicController;
using GameState = GameController::GameState;
using MovementState = Spider::BodyMovement::MovementState;

void SpiderEmotes::OnCreate() { bodyMovement_ = Owner().Get<Spider::BodyMovement>(); }

// The feet take no steps during an emote, so one who walks off, as after a conversation, has to drop it.
void SpiderEmotes::OnPhysicsStep() {
  constexpr float kLegRoom = 1;
  if (bodyMovement_->State() != MovementState::Emote) return;
  // Sums the movement asked for, not the distance covered, and counts backwards like forwards. At
  // full input and a speed of 4, the emote is dropped after just over a quarter of a second.
  walked_ += std::abs(bodyMovement_->MoveVector().y) * bodyMovement_->movementSpeed * Time::kStep;
  if (walked_ > kLegRoom) StopEmote();
}

bool SpiderEmotes::PerformEmote(const std::string& emote, bool playSound, bool stopCurrentEmote) {
  if (emote.empty()) return false;
  // Only a clip's end gives the controls back, so one that has no clip must not take them.
  if (!emoteAnimator->HasState(emote)) {
    LogWarning("{} knows no emote \"{}\"", Path(), emote);
    if (bodyMovement_->IsPlayer() && EmoteController::Instance()) EmoteController::Instance()->RefuseEmote();
    return false;
  }
  // During a dialogue the state stays as it is, so the emote doesn't end the conversation's hold
  // on the game.
  if (bodyMovement_->IsPlayer() && GameController::Instance()->State() != GameState::Dialogue) {
    GameController::Instance()->SetState(GameState::PerformEmote);
    bodyMovement_->ResetInput();
  }
  playSound_ = playSound;
  StartSequence(EmoteCoroutine(emote, stopCurrentEmote));
  return true;
}

void SpiderEmotes::PerformEmote(const std::string& emote) {
  if (auto* walker = Owner().GetInChildren<WalkingNPC>()) walker->StopSplineFollower();
  PerformEmote(emote, true, false);
}

// Leaves the game's state alone, unlike `PerformEmote`. The sound stays off until
// `SetWalkingState` turns it on again.
void SpiderEmotes::PerformRandomIdleEmote() {
  if (idleEmotes.empty()) return;
  playSound_ = false;
  StartSequence(EmoteCoroutine(idleEmotes[Random::Shared().Index(idleEmotes.size())]->emoteName, false));
}

// Takes the name by value, since the coroutine outlives the caller's string. Effects of the
// previous emote are stopped after the wait and before the new trigger, so they don't run on into
// the new clip.
Sequence SpiderEmotes::EmoteCoroutine(std::string emote, bool stopCurrentEmote) {
  emoteAnimator->SetEnabled(true);
  walked_ = 0;
  co_await bodyMovement_->ResetLegs(MovementState::Emote);
  StopLastingEffects();
  if (stopCurrentEmote) emoteAnimator->Play("Idle");
  emoteAnimator->SetTrigger(emote);
}

void SpiderEmotes::StopEmote() {
  // Comes first, or a coroutine still waiting for the legs could set its trigger after the return
  // to "Idle".
  StopAllSequences();
  StopLastingEffects();
  emoteAnimator->Play("Idle");
  SetWalkingState();
}

void SpiderEmotes::SetWalkingState() {
  // One who lost the ground meanwhile is brought back to walking by the landing.
  if (bodyMovement_->State() != MovementState::Jumping) bodyMovement_->SetState(MovementState::Walking);
  playSound_ = true;
  GameController& game = *GameController::Instance();
  if (!bodyMovement_->IsPlayer() || game.State() != GameState::PerformEmote) return;
  // Going back to the emote selection or to another emote would strand the player, so those give
  // `Running`. Any other previous state is restored.
  const bool leadsNowhere =
      game.LastState() == GameState::SelectEmote || game.LastState() == GameState::PerformEmote;
  game.SetState(leadsNowhere ? GameState::Running : game.LastState());
}

void SpiderEmotes::StopLastingEffects() {
  StopSleepZzzSound();
  StopCoffeeDrinkSound();
  StopCoffeeParticleSystem();
  if (sleepParticleSystem) sleepParticleSystem->Stop();
}

// `cue` is a pointer to member that picks which of the asset's sound names to play.
SoundInstance SpiderEmotes::PlaySound(std::string EmoteSoundRefs::*cue) const {
  if (!playSound_ || !emoteSoundRefs) return {};
  return MusicController::Instance()->PlaySound(*emoteSoundRefs.*cue);
}

void SpiderEmotes::PlaySleepZzzSound() {
  // The instance is kept so that `StopSleepZzzSound` can fade it out later.
  sleepZzzEventInstance_ = PlaySound(&EmoteSoundRefs::sleepZzzSoundRef);
}

void SpiderEmotes::PlayCoffeeDrinkSound() {
  coffeeDrinkEventInstance_ = PlaySound(&EmoteSoundRefs::sleepCoffeeDrinkSoundRef);
}

void SpiderEmotes::StopCoffeeParticleSystem() {
  if (coffeeParticleSystem) coffeeParticleSystem->Stop();
}

}  // namespace Scripts::Emotes
