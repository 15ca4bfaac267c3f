/*
 * Lets a coin fly to the player and pays it out on arrival. OnPlayerEnter starts the flight,
 * OnFrame moves the coin, and OnInteract collects it, whether called at the end of the flight or
 * directly.
 */
#include "game/world/interactable_coin.h"

#include "engine/scene/type.h"
#include "game/audio/music_controller.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"
#include "game/spider/spider_interaction.h"

namespace Scripts::Interactable {

using Singletons::GameController;
using Singletons::MusicController;

ENGINE_TYPE(InteractableCoin);

void InteractableCoin::Describe(Type<InteractableCoin>& type) {
  type.Field("coinCollectionEffectPrefab", &InteractableCoin::coinCollectionEffectPrefab)
      .Field("coinAmount", &InteractableCoin::coinAmount)
      .Field("collectionTime", &InteractableCoin::collectionTime)
      .Field("minVelocity", &InteractableCoin::minVelocity)
      .Field("collectSound", &InteractableCoin::collectSound)
      .Property("flyToPlayer", &InteractableCoin::flyToPlayer_)
      .Operation("OnPlayerEnter", [](InteractableCoin& self) { self.OnPlayerEnter(); })
      .Operation("OnInteract", &InteractableCoin::OnInteract);
}

Vec3 InteractableCoin::Goal() const { return player_->Movement()->Root()->Position(); }

void InteractableCoin::OnPlayerEnter() {
  const SceneObject& player = GameController::Instance()->Player()->Owner();
  OnPlayerEnter(*Ref(player.GetInChildren<Spider::SpiderInteraction>()));
}

void InteractableCoin::OnPlayerEnter(Spider::SpiderInteraction& spiderInteraction) {
  // Further entries during the flight are ignored, as they would reset the start position in
  // mid-air.
  if (std::exchange(flyToPlayer_, true)) return;
  player_ = &spiderInteraction;
  startPosition_ = Position();
  // Shortens the flight so that near coins are not slow: 6 units at a minimum velocity of 3 take
  // at most 2 s.
  collectionTime = std::min(collectionTime, glm::distance(startPosition_, Goal()) / minVelocity);
}

void InteractableCoin::OnFrame() {
  if (!flyToPlayer_) return;
  // The timer is the fraction flown, from 0 to 1. A coin that starts at its goal has a time of 0,
  // and arrives at once instead of dividing by it.
  timer_ = collectionTime > 0 ? timer_ + Time::Delta() / collectionTime : 1;
  // The goal is read again in each frame, so the coin follows a moving player.
  GetTransform().SetPosition(Lerp(startPosition_, Goal(), timer_));
  if (timer_ >= 1) OnInteract();
}

void InteractableCoin::OnInteract() {
  if (Owner().IsDoomed()) return;  // It can arrive in the very frame in which the player takes it.
  // Dooms the coin first, so that a second call stops at the check above and the coins are added
  // once.
  Destroy(&Owner());
  GameController::Instance()->AddCoins(coinAmount);
  // Empty when the coin is collected without having flown.
  if (player_) player_->RemoveInteractable(*this);
  if (coinCollectionEffectPrefab)
    Instantiate(*coinCollectionEffectPrefab, Position(), kNoRotation).SetActive(true);
  if (!collectSound.empty()) MusicController::Instance()->PlaySound(collectSound);
}

}  // namespace Scripts::Interactable
