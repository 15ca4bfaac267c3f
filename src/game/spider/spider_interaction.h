#pragma once

#include <vector>

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Scripts::Interactable {
class IInteractable;
}

namespace Scripts::Spider {

class BodyMovement;

/// The player's reach: keeps what its trigger volume touches, prompts for the nearest, and uses it.
class SpiderInteraction : public Component {
 public:
  static void Describe(Type<SpiderInteraction>& type);

  /// True for the player's body, and not for this volume, which reaches much further.
  static bool IsPlayerBody(const Collider& collider);

  Ref<BodyMovement> Movement() const { return bodyMovement_; }
  /// Also brings every prompt in line with the choice. Null when nothing is available.
  Interactable::IInteractable* GetClosestInteractable();
  void MobileInteract();
  void RemoveInteractable(Interactable::IInteractable& interactable);
  void StartInteractionCooldown() { StartSequence(InteractCooldownCoroutine()); }
  Sequence InteractCooldownCoroutine();

  float interactionUpdateInterval = 0.1f;  ///< Seconds between choices.
  float cooldownTime = 0.5f;               ///< Seconds.
  InputActionReference interactInputAction;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { interactionUpdateTimer_ = interactionUpdateInterval; }
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void OnInteract(const InputContext& context);
  bool IsPlayer() const;
  /// Drops those that were destroyed or switched off, and gives a copy that is safe to call into.
  std::vector<Interactable::IInteractable*> InRange();

  Ref<BodyMovement> bodyMovement_;
  std::vector<Ref<Component>> interactables_;  ///< In order of arrival.
  float interactionUpdateTimer_ = 0;
  bool canInteract_ = true;
};

}  // namespace Scripts::Spider
