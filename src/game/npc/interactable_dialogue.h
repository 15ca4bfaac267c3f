#pragma once

#include "game/spider/interactable.h"

namespace Scripts::Interactable {

/// A character that can be talked to.
class InteractableDialogue : public Component, public IInteractable {
 public:
  static void Describe(Type<InteractableDialogue>& type);

  void OnPlayerEnter(Spider::SpiderInteraction&) override {}
  void ShowInteractionPrompt(Spider::SpiderInteraction& newSpiderInteraction, bool value) override;
  void OnInteract() override;
  Vec3 Position() const override { return GetTransform().Position(); }
  /// Not while a conversation trigger on its object has nothing to say.
  bool CanInteract() const override;
  SceneObject& GetObject() const override { return Owner(); }

  void SetCanInteract(bool value) { canInteract = value; }
  /// Leaves the player's list and hides the prompt, until the player comes again.
  void Reset();

  bool canInteract = false;
  Ref<SceneObject> interactionPrompt;
  Event<> onInteractEvent;
  Ref<SceneObject> defaultButton;
  Ref<SceneObject> mobileButton;

 private:
  void OnStart() override;

  Ref<Spider::SpiderInteraction> spiderInteraction_;
};

}  // namespace Scripts::Interactable
