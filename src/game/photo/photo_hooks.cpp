/*
 * Ties three screenshot actions to one handler while the component is enabled, and registers the
 * fields of both hook components. A press passes from the action through OnScreenshot to
 * TakeScreenshot.
 */
#include "game/photo/photo_hooks.h"

#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(PhotoModeHandler);

void PhotoModeHandler::Describe(Type<PhotoModeHandler>& type) {
  type.Field("playerInput", &PhotoModeHandler::playerInput)
      .Field("photoInput", &PhotoModeHandler::photoInput);
}

namespace Utils {

ENGINE_TYPE(Screenshot);

void Screenshot::Describe(Type<Screenshot>& type) {
  type.Field("superSize", &Screenshot::superSize)
      .Field("screenshotInputAction", &Screenshot::screenshotInputAction)
      .Field("screenshotUIInputAction", &Screenshot::screenshotUIInputAction)
      .Field("screenshotPhotoModeInputAction", &Screenshot::screenshotPhotoModeInputAction)
      .Operation("TakeScreenshot", &Screenshot::TakeScreenshot);
}

void Screenshot::OnEnable() {
  for (const auto* action :
       {&screenshotInputAction, &screenshotUIInputAction, &screenshotPhotoModeInputAction}) {
    action->Subscribe(this, &Screenshot::OnScreenshot);
  }
}

void Screenshot::OnDisable() {
  // This list has to match the one in OnEnable, or an action left out here stays subscribed after
  // disabling.
  for (const auto* action :
       {&screenshotInputAction, &screenshotUIInputAction, &screenshotPhotoModeInputAction}) {
    action->Unsubscribe(this);
  }
}

void Screenshot::OnScreenshot(const InputContext& context) {
  // A report in which the button reads as up goes no further.
  if (context.ReadButton()) TakeScreenshot();
}

}  // namespace Utils
}  // namespace Scripts
