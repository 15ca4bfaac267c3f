/*
 * Handles an item that the player can pick up. The prompt follows ShowInteractionPrompt while the
 * game runs; OnInteract hides it and raises onInteractEvent, and whatever is bound to that event
 * does the rest, for instance through the registered operations. The flag canInteract gates both
 * prompt and interaction, and CollectItem clears it, so a collected item stays silent until
 * SetCanInteract turns it on again.
 */
#include "game/world/interactable_collectible.h"

#include "engine/dialogue/localization.h"
#include "engine/scene/type.h"
#include "game/audio/music_controller.h"
#include "game/core/dont_destroy_me.h"
#include "game/core/game_controller.h"
#include "game/settings/settings_controller.h"
#include "game/web/web_controller.h"

namespace Scripts::Interactable {

using namespace Singletons;

namespace {

// Only German and English have a message. With any other language the result is empty, and
// ShowCollectNotification still asks for its popup and plays its sound.
std::string CollectMessage(const CollectibleSO& collectible) {
  const SystemLanguage language = SettingsController::Instance()->Language();
  const bool german = language == SystemLanguage::German;
  if (!german && language != SystemLanguage::English) return "";
  return Localization::Get().Text(collectible.displayName, german) + (german ? " gesammelt!" : " collected!");
}

}  // namespace

ENGINE_TYPE(CollectibleSO);
ENGINE_TYPE(InteractableCollectible);

void CollectibleSO::Describe(Type<CollectibleSO>& type) {
  type.Field("displayName", &CollectibleSO::displayName);
}

void InteractableCollectible::Describe(Type<InteractableCollectible>& type) {
  using Self = InteractableCollectible;
  type.Field("canInteract", &Self::canInteract)
      .Field("interactionPrompt", &Self::interactionPrompt)
      .Field("item", &Self::item)
      .Field("collectibleSO", &Self::collectibleSO)
      .Field("onInteractEvent", &Self::onInteractEvent)
      .Field("defaultButton", &Self::defaultButton)
      .Field("mobileButton", &Self::mobileButton)
      .Operation("SetCanInteract", &Self::SetCanInteract)
      .Operation("ShowCollectNotification", &Self::ShowCollectNotification)
      .Operation("CollectItem", &Self::CollectItem);
}

void InteractableCollectible::OnStart() {
  interactionPrompt->SetActive(false);
  defaultButton->SetActive(false);
  mobileButton->SetActive(true);
}

void InteractableCollectible::ShowInteractionPrompt(Spider::SpiderInteraction&, bool value) {
  if (canInteract && GameController::Instance()->State() == GameController::GameState::Running) {
    interactionPrompt->SetActive(value);
  }
}

void InteractableCollectible::OnInteract() {
  if (!canInteract) return;
  // Hidden here and before the event, because a handler may call CollectItem: once canInteract is
  // false, ShowInteractionPrompt no longer touches the prompt.
  interactionPrompt->SetActive(false);
  onInteractEvent.Raise();
}

void InteractableCollectible::ShowCollectNotification() {
  if (!collectibleSO) throw std::logic_error("it has no collectibleSO");
  GameController::Instance()->ShowNotificationPopup("", CollectMessage(*collectibleSO), nullptr, 1.5f, false,
                                                    false);
  MusicController::Instance()->PlaySound("event:/game/general/quest_accepted");
}

void InteractableCollectible::CollectItem() {
  // This needs the item to exist still, so it comes before Destroy.
  if (item) General::DontDestroyMe::RescueFrom(*item);
  // The web is let go whatever it is attached to; MovableObject::Break compares the target first.
  if (WebController* webs = WebController::Instance()) webs->ReleaseWeb();
  Destroy(item);
  canInteract = false;
}

}  // namespace Scripts::Interactable
