#include "game/photo/custom_input_provider.h"

#include "engine/scene/type.h"

namespace Scripts::PhotoMode {

ENGINE_TYPE(CustomInputProvider);

void CustomInputProvider::Describe(Type<CustomInputProvider>& type) {
  type.Field("XYAxisAction", &CustomInputProvider::XYAxisAction)
      .Field("active", &CustomInputProvider::active);
}

void CustomInputProvider::OnCreate() {
  XYAxisAction.Subscribe(this, [this](const InputContext& context) {
    XYAxis = context.ReadVector();
    // The mouse tells how far it went, and the orbit wants a speed.
    if (context.device == Device::Mouse && Time::UnscaledDelta() > 0) XYAxis /= Time::UnscaledDelta();
  });
}

float CustomInputProvider::GetAxisValue(int axis) {
  return active && (axis == 0 || axis == 1) ? XYAxis[axis] : 0;
}

}  // namespace Scripts::PhotoMode
