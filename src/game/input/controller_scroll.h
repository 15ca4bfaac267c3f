#pragma once

#include "game/core/script.h"

namespace Engine {
class ScrollView;
}

namespace Scripts {

/// Scrolls the list on its object to each entry that becomes selected.
class ControllerScroll : public Component {
 private:
  void OnStart() override;
  /// A list shown again may have scrolled away from the selection that it keeps.
  void OnEnable() override { lastSelected_ = nullptr; }
  void OnFrame() override;

  Ref<ScrollView> view_;
  Ref<SceneObject> lastSelected_;
};

}  // namespace Scripts
