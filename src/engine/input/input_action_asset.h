#pragma once

#include <memory>
#include <vector>

#include "engine/input/input_action.h"

namespace Engine {

class InputActionAsset;

/// Actions that belong together. Its name is unique among all assets.
class InputActionMap : public Asset {
 public:
  static void Describe(Type<InputActionMap>& type);

  InputActionAsset& Owner() const { return *owner_; }

  std::vector<std::shared_ptr<InputAction>> actions;
  Event<const InputContext&> actionTriggered;  ///< Any of its actions was performed.

 private:
  friend class InputActionAsset;

  InputActionAsset* owner_ = nullptr;
};

/// Maps that are switched on and off together. They start on.
class InputActionAsset : public Asset {
 public:
  static void Describe(Type<InputActionAsset>& type);
  void OnLoaded() override;

  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  bool IsEnabled() const { return enabled_; }

  std::vector<std::shared_ptr<InputActionMap>> maps;

 private:
  bool enabled_ = true;
};

}  // namespace Engine
