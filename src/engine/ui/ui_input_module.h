#pragma once

#include <map>

#include "engine/input/input_action.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_tracker.h"

namespace Engine {

/// Brings the mouse, fingers and the navigation actions to the UI while its object's event system is the
/// current one. Of several modules on one object, the last that runs does the work.
class UiInputModule : public Component {
 public:
  static void Describe(Type<UiInputModule>& type);

  /// Those that are not set are "UI/Navigate", "UI/Submit" and "UI/Back".
  InputActionReference move, submit, cancel;
  float repeatDelay = 0.4f;  ///< Seconds until a held direction repeats.
  float repeatInterval = 0.11f;

  /// The one at work; null when there is none.
  static UiInputModule* Current();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Process();
  void ProcessPointers();
  void ProcessNavigation();
  void CancelPointers();
  /// The direction to step in this frame, if any.
  std::optional<NavigationDirection> NextStep();

  std::map<int, PointerTracker> pointers_;
  Vec2 pushed_{0};  ///< The furthest push since the last frame, which a quick tap has already taken back.
  std::optional<NavigationDirection> held_;
  double nextRepeat_ = 0;
};

}  // namespace Engine
