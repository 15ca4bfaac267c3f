#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "game/core/script.h"

namespace Scripts {

/// Remembers which control of a page was selected, for the next visit.
class SelectionManager : public Component {
 public:
  static void Describe(Type<SelectionManager>& type);

  void Select();
  /// Remembers the selection and clears it.
  void Deselect();
  /// Selects the control under the mouse, or else the remembered one.
  void UpdateSelection();
  /// The next selection goes to `initialSelection`.
  void Reset() { firstLoad_ = true; }

  /// The control under the mouse; null when there is none.
  Selectable* IsPointerOverUIElement();
  static std::vector<SceneObject*> GetEventSystemRaycastResults();

  Ref<Selectable> initialSelection;
  bool alwaysSelectOnEnable = false;

 private:
  void OnFrame() override;
  void OnDisable() override;

  Ref<Selectable> lastSelection_;
  bool firstLoad_ = false;
};

}  // namespace Scripts
