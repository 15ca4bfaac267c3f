/*
 * Picks which side of the screen a canvas scales by. Enabling subscribes SetScaleMode to the
 * settings event and disabling removes it again; start, a settings update or a changed screen size
 * each lead to SetScaleMode. That method records the size it worked with in fittedTo_, which
 * OnFrame compares with the current one.
 */
#include "game/ui/canvas_scale_controller.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "game/settings/settings_controller.h"

namespace Scripts {

using Singletons::SettingsController;

ENGINE_TYPE(CanvasScaleController);

void CanvasScaleController::Describe(Type<CanvasScaleController>& type) {
  type.Field("screenOrientation", &CanvasScaleController::screenOrientation)
      .Field("width", &CanvasScaleController::width)
      .Field("height", &CanvasScaleController::height)
      .Operation("SetScaleMode", &CanvasScaleController::SetScaleMode);
}

void CanvasScaleController::OnEnable() {
  if (auto settings = SettingsController::Instance()) {
    settings->OnSettingsUpdated.Add(this, &CanvasScaleController::SetScaleMode);
  }
}

void CanvasScaleController::OnDisable() {
  if (auto settings = SettingsController::Instance()) settings->OnSettingsUpdated.Remove(this);
}

// A window can be dragged to another shape without any setting changing.
void CanvasScaleController::OnFrame() {
  if (ScreenSize() != fittedTo_) SetScaleMode();
}

void CanvasScaleController::SetScaleMode() {
  // Recorded on each call, so OnFrame stays idle until the size changes again.
  fittedTo_ = ScreenSize();
  // With a 1920 by 1080 reference, a 1280 by 1024 screen gives 1.25 / 1.78, about 0.70; when
  // Horizontal, that is below 1 and the match becomes 0.
  const float wider = (fittedTo_.x / fittedTo_.y) / (width / height);
  const float ratio = screenOrientation == ScreenOrientation::Horizontal ? wider : 1 / wider;
  const Ref<CanvasScaler> scaler = Owner().Get<CanvasScaler>();
  scaler->mode = CanvasScaler::Mode::ScaleWithScreenSize;
  scaler->referenceResolution = {width, height};
  scaler->matchWidthOrHeight = ratio < 1 ? 0 : 1;
}

}  // namespace Scripts
