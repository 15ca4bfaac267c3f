#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace Engine {

/// The player's hold on the game: while it is disabled, the actions of its asset are not performed.
class PlayerInput : public Component {
 public:
  /// Wires an action to operations in content.
  struct ActionEvent {
    static void Describe(Type<ActionEvent>& type);

    InputActionReference action;
    Event<> onPerformed;
  };

  static void Describe(Type<PlayerInput>& type);

  /// "Keyboard And Mouse", "Gamepad" or "Touch".
  std::string_view CurrentControlScheme() const;
  /// Whether a device of the current scheme is there.
  bool HasDevice() const;

  std::string actions = "Game";  ///< The name of an input-action asset.
  std::vector<ActionEvent> events;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Engine
