#pragma once

#include "engine/scene/asset.h"
#include "game/spider/interactable.h"

namespace Scripts::Interactable {

/// What a collectible is.
class CollectibleSO : public Asset {
 public:
  static void Describe(Type<CollectibleSO>& type);

  std::string displayName;  ///< A field of the text tables.
};

/// An item that waits to be picked up. What happens then is bound to `onInteractEvent`.
class InteractableCollectible : public Component, public IInteractable {
 public:
  static void Describe(Type<InteractableCollectible>& type);

  void OnPlayerEnter(Spider::SpiderInteraction&) override {}
  void ShowInteractionPrompt(Spider::SpiderInteraction& spiderInteraction, bool value) override;
  void OnInteract() override;
  Vec3 Position() const override { return GetTransform().Position(); }
  bool CanInteract() const override { return canInteract; }
  SceneObject& GetObject() const override { return Owner(); }

  void SetCanInteract(bool value) { canInteract = value; }
  void ShowCollectNotification();
  void CollectItem();

  bool canInteract = true;
  Ref<SceneObject> interactionPrompt;
  Ref<SceneObject> item;  ///< What is seen of it.
  std::shared_ptr<CollectibleSO> collectibleSO;
  Event<> onInteractEvent;
  Ref<SceneObject> defaultButton;
  Ref<SceneObject> mobileButton;

 private:
  void OnStart() override;
  void OnFrame() override { interactionPrompt->GetTransform().SetRotation(kNoRotation); }
};

}  // namespace Scripts::Interactable
