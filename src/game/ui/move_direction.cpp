/*
 * Plays the click sound when navigation on its control goes left or right; up and down stay
 * silent, and the direction is not otherwise used.
 */
#include "engine/scene/type.h"
#include "engine/ui/handlers.h"
#include "game/audio/music_controller.h"

namespace Scripts {

/// Clicks when its control is stepped sideways.
class MoveDirection : public Component, public SelectionHandler {
  void OnNavigate(NavigationDirection direction) override {
    if (direction == NavigationDirection::Left || direction == NavigationDirection::Right) {
      Singletons::MusicController::Instance()->ClickSound();
    }
  }
};

ENGINE_TYPE(MoveDirection);

}  // namespace Scripts
