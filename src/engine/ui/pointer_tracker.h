#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/handlers.h"

namespace Engine {

/// Follows the mouse or one finger, and tells the UI's handlers what it does.
class PointerTracker {
 public:
  explicit PointerTracker(int id) : event_{.pointerId = id} {}

  void Move(Vec2 position);
  void Press(Vec2 position);
  void Release(Vec2 position);
  void Wheel(float notches);
  /// Lets go without a click.
  void Cancel();

 private:
  SceneObject* Hit() const;
  void Hover(SceneObject* hit);
  void LetGo();

  PointerEvent event_;
  std::vector<Ref<SceneObject>> hovered_;  ///< The hit, then its ancestors.
  Ref<SceneObject> pressed_;
  Ref<SceneObject> scroller_;  ///< Around the press, until the drag turns out to be sideways.
  bool scrolling_ = false;
};

}  // namespace Engine
