#pragma once

#include <string>
#include <vector>

#include "engine/input/binding_overrides.h"
#include "engine/input/input_action.h"
#include "engine/scene/service.h"

namespace Engine {

/// Shows the player which controls work an action, and keeps the player's own bindings between runs.
class InputPrompts : public Service {
 public:
  static void Describe(Type<InputPrompts>& type);
  static InputPrompts& Get();
  InputPrompts();

  /// Takes up the player's input: loads the saved overrides. Saved bindings that are damaged or of another
  /// type are kept aside, and what still reads of them is used.
  void InitializePlayerInput();
  /// Saves the bindings that the player changed since the last save.
  void SaveOverrides();
  /// Call after changing overrides, so that every prompt follows.
  void AnnounceBindings();

  /// The scheme whose controls are shown. Fingers have no bindings, so it is never `Touch`.
  Scheme ActiveScheme() const;
  /// The rest look at the active scheme only.
  bool IsComposite(const InputAction& action) const;
  /// The indices of a composite's bindings for that part, or of all bindings of another action.
  std::vector<size_t> BindingIndices(const InputAction& action, BindingType part) const;

  /// Rich text with the pictures for "Map/Action", or for one part of it such as "Map/Action/up". Where
  /// nothing is bound it holds `name=""`; for an unknown action it is empty.
  std::string SpriteTags(std::string_view name) const;

  Event<> controlSchemeChanged;
  Event<> bindingsChanged;

 private:
  void Save(const OverrideChanges& changes);
};

}  // namespace Engine
