/*
 * Plays menu sounds by comparing the UI's current selection with the one remembered at the last
 * hover call. The hover method updates that memory, and the click method depends on it.
 */
#include "game/audio/menu_sound_controller.h"

#include "engine/input/player_input.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/audio/music_controller.h"

namespace Scripts {

using Singletons::MusicController;

ENGINE_TYPE(MenuSoundController);

void MenuSoundController::Describe(Type<MenuSoundController>& type) {
  type.Operation("PlayButtonHoverSound", &MenuSoundController::PlayButtonHoverSound)
      .Operation("PlayButtonClickSound", &MenuSoundController::PlayButtonClickSound)
      .Operation("ChangePanel", &MenuSoundController::ChangePanel);
}

void MenuSoundController::OnStart() { playerInput_ = World::Current().FindFirst<PlayerInput>(); }

void MenuSoundController::PlayButtonHoverSound() {
  SceneObject* selected = EventSystem::CurrentSelection();
  MusicController* music = MusicController::Instance();
  // With nothing remembered, as after ChangePanel, the new selection is stored without a sound.
  if (music && lastSelected_ && lastSelected_ != selected) music->SelectSound();
  lastSelected_ = selected;
}

void MenuSoundController::PlayButtonClickSound() {
  // A click counts when the hover call has already seen this selection; otherwise it stays silent.
  if (lastSelected_ != EventSystem::CurrentSelection()) return;
  if (playerInput_ && playerInput_->CurrentControlScheme() == SchemeName(Scheme::KeyboardAndMouse)) return;
  if (MusicController* music = MusicController::Instance()) music->ClickSound();
}

}  // namespace Scripts
