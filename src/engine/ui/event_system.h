#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Holds the UI's selection. A `UiInputModule` on its object brings the input.
class EventSystem : public Component {
 public:
  static void Describe(Type<EventSystem>& type);
  /// Of those that run, the one that has run longest; null when there is none.
  static EventSystem* Current();
  /// The current one's selection; null when there is none.
  static SceneObject* CurrentSelection();
  /// The objects that a pointer at these pixels (from the bottom left) hits, topmost first.
  static std::vector<SceneObject*> RaycastAll(Vec2 position);

  SceneObject* Selected() const { return selected_; }
  /// Null clears the selection. Ignored while it is being changed already.
  void SetSelected(SceneObject* object);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> selected_;
  bool selecting_ = false;
};

/// Calls a method of every running component of the object that is a `Handler`.
template <class Handler, class... Parameters, class... Args>
void Notify(SceneObject* object, void (Handler::*method)(Parameters...), const Args&... args) {
  if (!object) return;
  const std::vector<Ref<Component>> components(object->Components().begin(), object->Components().end());
  for (Component* component : components) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsRunning()) Guarded(component, [&] { (handler->*method)(args...); });
  }
}

}  // namespace Engine
