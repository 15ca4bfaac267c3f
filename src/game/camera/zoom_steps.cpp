#include "game/camera/zoom_steps.h"

#include "engine/rig/camera_brain.h"
#include "engine/storage/stores.h"
#include "game/camera/camera_controller.h"
#include "game/core/game_controller.h"

namespace Scripts::Camera {

void ZoomSteps::Load(float fallback) {
  const SaveStore& store = World::Current().Get<SaveStore>();
  index = store.Load(key + "Index", 0, 0, kCount - 1);
  value = store.Load(key, fallback, min, max);
}

void ZoomSteps::Take(const InputContext& context, float wheel, const VirtualCamera& camera) {
  using enum Singletons::GameController::GameState;
  const Singletons::GameController& game = *Singletons::GameController::Instance();
  if (game.State() == Paused || game.State() == Cutscene || game.State() == LevelFinished) return;
  if (Singletons::CameraController::Instance()->Brain()->ActiveVirtualCamera() != &camera) return;

  const ZoomSteps before = *this;
  if (game.InputIsKeyboardMouse()) {
    value = glm::clamp(value - wheel, min, max);
  } else if (context.ReadButton() && !context.resumed) {  // Not a stick held down through a window.
    index = (index + 1) % kCount;
    value = Lerp(min, max, static_cast<float>(index) / (kCount - 1));
  }
  // Only what moved: the wheel leaves the step as it was, perhaps as another game saved it since.
  SaveStore& store = World::Current().Get<SaveStore>();
  if (value != before.value) store.Save(key, value);
  if (index != before.index) store.Save(key + "Index", index);
}

}  // namespace Scripts::Camera
