#pragma once

#include "game/spider/interactable.h"

namespace Scripts::Interactable {

/// Flies to the player that comes near, and is counted when it arrives.
class InteractableCoin : public Component, public IInteractable {
 public:
  static void Describe(Type<InteractableCoin>& type);

  void OnPlayerEnter(Spider::SpiderInteraction& spiderInteraction) override;
  /// Sends it to the player, however far away that is.
  void OnPlayerEnter();
  void ShowInteractionPrompt(Spider::SpiderInteraction&, bool) override {}
  void OnInteract() override;
  Vec3 Position() const override { return GetTransform().Position(); }
  bool CanInteract() const override { return true; }
  SceneObject& GetObject() const override { return Owner(); }

  Ref<SceneObject> coinCollectionEffectPrefab;
  int coinAmount = 1;
  float collectionTime = 1;  ///< Seconds that the flight takes at most.
  float minVelocity = 10;    ///< Units/s: a near coin arrives sooner.
  std::string collectSound;

 private:
  void OnFrame() override;
  Vec3 Goal() const;

  Ref<Spider::SpiderInteraction> player_;
  Vec3 startPosition_{0};
  float timer_ = 0;  ///< From 0 at the start of the flight to 1 on arrival.
  bool flyToPlayer_ = false;
};

}  // namespace Scripts::Interactable
