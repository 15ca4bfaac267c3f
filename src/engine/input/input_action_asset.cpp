#include "engine/input/input_action_asset.h"

#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(InputActionMap);
ENGINE_TYPE(InputActionAsset);

void InputActionMap::Describe(Type<InputActionMap>& type) {
  type.Field("actions", &InputActionMap::actions).ListField("actions");
}

void InputActionAsset::Describe(Type<InputActionAsset>& type) {
  type.Field("maps", &InputActionAsset::maps).ListField("maps");
}

void InputActionAsset::OnLoaded() {
  for (const auto& map : maps) {
    map->owner_ = this;
    for (const auto& action : map->actions) {
      action->map_ = map.get();
      // Made of the default control, an id still holds after bindings were added or reordered.
      for (InputBinding& binding : action->bindings)
        binding.id = action->Path() + " " + binding.control.Path();
    }
  }
}

}  // namespace Engine
