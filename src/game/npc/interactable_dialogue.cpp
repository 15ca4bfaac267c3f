/*
 * Shows a prompt at a character and passes the player's interaction on as an event.
 * ShowInteractionPrompt remembers whose list this is on, and Reset uses that to leave the list.
 * The canInteract flag gates both the prompt and the interaction.
 */
#include "game/npc/interactable_dialogue.h"

#include "engine/dialogue/dialogue_triggers.h"
#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/spider/spider_interaction.h"

namespace Scripts::Interactable {

using Singletons::GameController;

ENGINE_TYPE(InteractableDialogue);

void InteractableDialogue::Describe(Type<InteractableDialogue>& type) {
  type.Field("canInteract", &InteractableDialogue::canInteract)
      .Field("interactionPrompt", &InteractableDialogue::interactionPrompt)
      .Field("onInteractEvent", &InteractableDialogue::onInteractEvent)
      .Field("defaultButton", &InteractableDialogue::defaultButton)
      .Field("mobileButton", &InteractableDialogue::mobileButton)
      .Operation("SetCanInteract", &InteractableDialogue::SetCanInteract)
      .Operation("Reset", &InteractableDialogue::Reset);
}

void InteractableDialogue::OnStart() {
  interactionPrompt->SetActive(false);
  defaultButton->SetActive(false);
  mobileButton->SetActive(true);
}

void InteractableDialogue::ShowInteractionPrompt(Spider::SpiderInteraction& newSpiderInteraction,
                                                 bool value) {
  // Outside the running state, or with the flag off, the call changes nothing, not even the
  // remembered player.
  if (!canInteract || GameController::Instance()->State() != GameController::GameState::Running) return;
  spiderInteraction_ = newSpiderInteraction;
  interactionPrompt->SetActive(value && CanInteract());
}

bool InteractableDialogue::CanInteract() const {
  const auto* trigger = Owner().Get<ConversationTrigger>();
  // Without a conversation trigger on the object, the flag alone decides.
  return canInteract && (!trigger || trigger->IsDue());
}

void InteractableDialogue::OnInteract() {
  if (!canInteract) return;
  // Hidden before the event, so listeners that open a conversation find the prompt gone.
  interactionPrompt->SetActive(false);
  onInteractEvent.Raise();
}

void InteractableDialogue::Reset() {
  // Empty until a first call to ShowInteractionPrompt has got through. Then there is no list to
  // leave.
  if (spiderInteraction_) spiderInteraction_->RemoveInteractable(*this);
  interactionPrompt->SetActive(false);
}

}  // namespace Scripts::Interactable
