/*
 * Lets the player's spider use things that come near it. Trigger events maintain the list of
 * candidates, a timer regularly picks the closest one and updates the prompts, and a button press
 * picks again before acting on it. Components on other spiders stay idle, because the handlers
 * check IsPlayer first. A cooldown suspends both the timed choice and the button.
 */
#include "game/spider/spider_interaction.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/input/mobile_controls.h"
#include "game/npc/interactable_dialogue.h"
#include "game/spider/body_movement.h"

namespace Scripts::Spider {

using Interactable::IInteractable;
using Singletons::GameController;

ENGINE_TYPE(SpiderInteraction);

void SpiderInteraction::Describe(Type<SpiderInteraction>& type) {
  type.Field("interactionUpdateInterval", &SpiderInteraction::interactionUpdateInterval)
      .Field("cooldownTime", &SpiderInteraction::cooldownTime)
      .Field("interactInputAction", &SpiderInteraction::interactInputAction)
      .Property("canInteract", &SpiderInteraction::canInteract_)
      .Operation("MobileInteract", &SpiderInteraction::MobileInteract)
      .Operation("StartInteractionCooldown", &SpiderInteraction::StartInteractionCooldown);
}

// Tells the two apart by the object's name, so the volume's object must be called exactly
// "SpiderInteraction".
bool SpiderInteraction::IsPlayerBody(const Collider& collider) {
  return collider.Owner().HasTag("Player") && collider.Owner().Name() != "SpiderInteraction";
}

bool SpiderInteraction::IsPlayer() const { return bodyMovement_ && bodyMovement_->IsPlayer(); }

void SpiderInteraction::OnCreate() { bodyMovement_ = Owner().GetInParents<BodyMovement>(); }

// IsPlayer needs the body that OnCreate looks up; without one it is false and nothing is
// subscribed.
void SpiderInteraction::OnEnable() {
  if (IsPlayer()) interactInputAction.Subscribe(this, &SpiderInteraction::OnInteract);
}

void SpiderInteraction::OnDisable() { interactInputAction.Unsubscribe(this); }

void SpiderInteraction::OnFrame() {
  if (!IsPlayer() || !canInteract_) return;
  interactionUpdateTimer_ -= Time::Delta();
  if (interactionUpdateTimer_ > 0) return;
  // Adding instead of assigning carries the overshoot along: at an interval of 0.1, a timer at
  // -0.02 goes on from 0.08, which keeps the average pace.
  interactionUpdateTimer_ += interactionUpdateInterval;
  GetClosestInteractable();
}

std::vector<IInteractable*> SpiderInteraction::InRange() {
  std::erase_if(interactables_, [](const Component* entry) { return !entry || !entry->Owner().IsActive(); });
  std::vector<IInteractable*> inRange;
  inRange.reserve(interactables_.size());
  for (Component* entry : interactables_) inRange.push_back(dynamic_cast<IInteractable*>(entry));
  return inRange;
}

IInteractable* SpiderInteraction::GetClosestInteractable() {
  const std::vector<IInteractable*> inRange = InRange();
  const auto distance = [&](const IInteractable* to) {
    return glm::distance(to->Position(), GetTransform().Position());
  };
  IInteractable* closest = nullptr;
  for (IInteractable* entry : inRange) {
    // The strict comparison lets the earlier arrival win a tie.
    if (entry->CanInteract() && (!closest || distance(entry) < distance(closest))) closest = entry;
  }
  // Goes through all entries, including those that can't be used now, so that the previous choice
  // loses its prompt.
  for (IInteractable* entry : inRange) entry->ShowInteractionPrompt(*this, entry == closest);
  if (const auto controls = Singletons::MobileControls::Instance()) controls->ShowInteractButton(closest);
  return closest;
}

void SpiderInteraction::OnTriggerEnter(Collider& other) {
  auto* interactable = other.Owner().Get<IInteractable>();
  if (!interactable || !IsPlayer()) return;
  interactable->OnPlayerEnter(*this);
  const std::vector<IInteractable*> inRange = InRange();
  // The first arrival gets its prompt at once instead of waiting for the timer.
  if (inRange.empty()) interactable->ShowInteractionPrompt(*this, true);
  // An object with several colliders can enter more than once, but is listed only once.
  if (std::ranges::count(inRange, interactable) == 0) {
    interactables_.emplace_back(dynamic_cast<Component*>(interactable));
  }
}

void SpiderInteraction::OnTriggerExit(Collider& other) {
  auto* interactable = other.Owner().Get<IInteractable>();
  if (!interactable || !IsPlayer()) return;
  interactable->ShowInteractionPrompt(*this, false);
  RemoveInteractable(*interactable);
  // A character changes its prompt only during play, and would keep it up after a respawn took the player
  // away.
  if (auto* partner = dynamic_cast<Interactable::InteractableDialogue*>(interactable)) partner->Reset();
}

void SpiderInteraction::RemoveInteractable(IInteractable& interactable) {
  std::erase(interactables_, dynamic_cast<Component*>(&interactable));
}

void SpiderInteraction::OnInteract(const InputContext& context) {
  if (context.ReadButton()) MobileInteract();
}

// Also the path for the button action. It acts only while the game runs, the spider walks and no
// cooldown is on.
void SpiderInteraction::MobileInteract() {
  GameController* game = GameController::Instance();
  if (!IsPlayer() || !game || game->State() != GameController::GameState::Running) return;
  if (bodyMovement_->State() != BodyMovement::MovementState::Walking || !canInteract_) return;
  // The timed choice may be an interval old, and the spider has moved since.
  IInteractable* closest = GetClosestInteractable();
  if (!closest || !closest->CanInteract()) return;
  // Only a dialogue involves the body, which is told the partner's position before the interaction
  // begins.
  if (dynamic_cast<Interactable::InteractableDialogue*>(closest)) {
    bodyMovement_->OnStartDialogue(closest->Position());
  }
  game->SetIsMonolog(false);
  closest->OnInteract();
}

// Prompts stay as they were during the wait, since OnFrame makes no new choice until the flag is
// back.
Sequence SpiderInteraction::InteractCooldownCoroutine() {
  canInteract_ = false;
  co_await Seconds(cooldownTime);
  canInteract_ = true;
}

}  // namespace Scripts::Spider
