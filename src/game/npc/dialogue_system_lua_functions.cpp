/*
 * Registers a set of static functions with the dialogue system while the component is enabled, and
 * withdraws the same names when it is disabled. The functions reach the player through the game
 * controller and the other speaker through the dialogue system's current conversant. They look
 * these up anew in each call, so the list of registered names is the only state kept here.
 */
#include "game/npc/dialogue_system_lua_functions.h"

#include "engine/base/names.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/type.h"
#include "game/audio/music_controller.h"
#include "game/core/game_controller.h"
#include "game/core/utils.h"
#include "game/npc/follow_trigger.h"
#include "game/npc/interactable_dialogue.h"
#include "game/npc/npc.h"
#include "game/spider/body_movement.h"
#include "game/wardrobe/emote_controller.h"
#include "game/wardrobe/spider_emotes.h"

namespace Scripts::DialogueSystem {

using Emotes::EmoteController;
using Emotes::SpiderEmotes;
using Singletons::GameController;
using Singletons::MusicController;
using Spider::BodyMovement;

namespace {

// Null while the dialogue system has no conversant. Callers search from this object in different
// directions: emotes upwards, the dialogue component downwards, the body on the object itself.
SceneObject* Conversant() {
  const Transform* conversant = Engine::DialogueSystem::Get().Conversant();
  return conversant ? &conversant->Owner() : nullptr;
}

}  // namespace

ENGINE_TYPE(DialogueSystemLuaFunctions);

void DialogueSystemLuaFunctions::OnEnable() {
  // Registers a function and notes its name in one step, so that OnDisable withdraws exactly what
  // was offered here.
  const auto offer = [this](const char* name, auto function) {
    Engine::DialogueSystem::Get().RegisterFunction(name, function);
    registered_.emplace_back(name);
  };
  offer("PerformEmotePlayer", &PerformEmotePlayer);
  offer("PerformEmoteNPC", &PerformEmoteNPC);
  offer("PerformEmoteAll", &PerformEmoteAll);
  offer("PlaySound", &PlaySound);
  offer("PlaySpeakSound", &PlaySpeakSound);
  offer("SetCanInteract", &SetCanInteract);
  offer("StartFollowing", &StartFollowing);
  offer("FormatTime", &FormatTime);
  offer("SetGameState", &SetGameState);
}

void DialogueSystemLuaFunctions::OnDisable() {
  // The exchange leaves the member empty, so the next enabling starts a fresh list and no name is
  // withdrawn twice.
  for (const std::string& name : std::exchange(registered_, {})) {
    Engine::DialogueSystem::Get().UnregisterFunction(name);
  }
}

void DialogueSystemLuaFunctions::PerformEmotePlayer(const std::string& emoteName, bool playSound) {
  const BodyMovement* player = GameController::Instance()->Player();
  auto* emotes = player ? player->Owner().Get<SpiderEmotes>() : nullptr;
  if (emotes) emotes->PerformEmote(emoteName, playSound, true);
}

void DialogueSystemLuaFunctions::PerformEmoteNPC(const std::string& emoteName, bool playSound) {
  auto* emotes = Conversant() ? Conversant()->GetInParents<SpiderEmotes>() : nullptr;
  if (emotes) emotes->PerformEmote(emoteName, playSound, true);
}

void DialogueSystemLuaFunctions::PerformEmoteAll(const std::string& emoteName, bool playSound) {
  if (EmoteController::Instance()) EmoteController::Instance()->PerformEmoteAll(emoteName, playSound, true);
}

void DialogueSystemLuaFunctions::PlaySound(const std::string& soundName) {
  if (MusicController::Instance()) MusicController::Instance()->PlaySound(soundName);
}

void DialogueSystemLuaFunctions::PlaySpeakSound(const std::string& soundName) {
  if (MusicController::Instance()) MusicController::Instance()->PlaySpeakSound(soundName);
}

void DialogueSystemLuaFunctions::SetCanInteract(bool value) {
  auto* partner = Conversant() ? Conversant()->GetInChildren<Interactable::InteractableDialogue>() : nullptr;
  if (partner) partner->canInteract = value;
}

void DialogueSystemLuaFunctions::StartFollowing(bool value) {
  auto* body = Conversant() ? Conversant()->Get<BodyMovement>() : nullptr;
  auto* npc = body ? body->Owner().GetInChildren<NPCs::NPC>() : nullptr;
  if (!npc) return;
  if (!value) {
    // NPC::StopFollowing only leaves the file and clears the target, so the body's mode has to be
    // changed here as well.
    body->SetPlayerInteractionToLookAt();
    npc->StopFollowing();
    return;
  }
  // NPC::StartFollowing sets this mode too, but returns early for one that is already in the file.
  // Setting it here also covers a follower that was switched to looking.
  body->SetPlayerInteraction(BodyMovement::PlayerInteraction::Follow);
  npc->StartFollowing();
  // The trigger raises this itself only when the player walks in and the character has no target
  // yet. Its listeners would miss a following that begins in a conversation.
  if (auto* trigger = body->Owner().GetInChildren<Spider::FollowTrigger>()) trigger->OnFollow.Raise();
}

std::string DialogueSystemLuaFunctions::FormatTime(float timeInSeconds) {
  return Utils::FormatTime(timeInSeconds);
}

void DialogueSystemLuaFunctions::SetGameState(const std::string& stateName) {
  using GameState = GameController::GameState;
  // Counts up from 0 until a number has no name, so the states must be numbered without gaps: with
  // names for 0 to 3, it stops at 4. The text "2" selects state 2, but "02" matches nothing, and
  // an unknown text leaves the state alone.
  for (int number = 0; !EnumName(GameState{number}).empty(); ++number) {
    if (stateName == EnumName(GameState{number}) || stateName == std::to_string(number)) {
      GameController::Instance()->SetState(GameState{number});
    }
  }
}

}  // namespace Scripts::DialogueSystem
