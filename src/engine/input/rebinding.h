#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_action.h"

namespace Engine {

/// Waits for the player to work a control and makes it a binding's override; see `Input::StartRebinding`.
/// Only controls of the binding's own kind and scheme count.
struct Rebinding {
  Ref<InputAction> action;
  size_t bindingIndex = 0;
  std::vector<std::string> excluded{};  ///< Controls, or whole devices such as "<Mouse>".
  /// Actions whose controls it can't take, besides those that keep theirs to themselves.
  std::vector<Ref<InputAction>> keptBy{};
  std::string cancelControl{};
  /// A control that cancels it and then works as it would without it, such as a click that starts another.
  std::function<bool(const Control& control)> letsThrough{};
  float waitAfterMatch = 0;  ///< Seconds in which a control that is pressed further still wins.
  std::function<void()> onComplete{};
  std::function<void()> onCancel{};
  /// A control was pressed that `keeper` keeps; the rebinding waits on.
  std::function<void(const Control& control, const InputAction& keeper)> onRefused{};

  bool Accepts(const Control& control) const;
  /// The action among these that keeps the control from this rebinding, or null.
  const InputAction* KeeperOf(const Control& control, const std::vector<InputAction*>& actions) const;
};

}  // namespace Engine
