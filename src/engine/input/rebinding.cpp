#include "engine/input/rebinding.h"

namespace Engine {

bool Rebinding::Accepts(const Control& control) const {
  const InputBinding& binding = action->bindings.at(bindingIndex);
  if (control.kind != binding.control.kind || SchemeOf(control.device) != binding.GetScheme()) return false;
  if (control.IsStickDirection()) return false;
  return std::ranges::none_of(excluded, [&](const std::string& path) {
    const bool isWholeDevice = path.find('/') == std::string::npos;
    return isWholeDevice ? DeviceOf(path) == control.device : Control::Parse(path) == control;
  });
}

}  // namespace Engine
