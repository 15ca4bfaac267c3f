/*
 * Judges whether a control may become a binding's override, and finds the action, if there is one,
 * that holds on to that control.
 */
#include "engine/input/rebinding.h"

namespace Engine {

namespace {

bool IsBoundTo(const InputAction& action, const Control& control) {
  return std::ranges::any_of(action.bindings, [&](const InputBinding& binding) {
    return binding.Effective() && *binding.Effective() == control;
  });
}

}  // namespace

bool Rebinding::Accepts(const Control& control) const {
  const InputBinding& binding = action->bindings.at(bindingIndex);
  if (control.kind != binding.control.kind || SchemeOf(control.device) != binding.GetScheme()) return false;
  if (control.IsStickDirection()) return false;
  return std::ranges::none_of(excluded, [&](const std::string& path) {
    // A path without a slash names a device, so "<Mouse>" rules out all of its controls, while a
    // path with a slash rules out a single control.
    const bool isWholeDevice = path.find('/') == std::string::npos;
    return isWholeDevice ? DeviceOf(path) == control.device : Control::Parse(path) == control;
  });
}

const InputAction* Rebinding::KeeperOf(const Control& control,
                                       const std::vector<InputAction*>& actions) const {
  for (const Ref<InputAction>& keeper : keptBy) {
    if (keeper && IsBoundTo(*keeper, control)) return keeper.Get();
  }
  for (const InputAction* other : actions) {
    // The action being rebound doesn't block itself here, though it would if it stood in `keptBy`.
    if (!other->keptFor.empty() && other != action.Get() && IsBoundTo(*other, control)) return other;
  }
  return nullptr;
}

}  // namespace Engine
