/*
 * Keeps the UI's selection and tells which event system is current. Running instances append
 * themselves to a list in CanvasSystem and leave it when disabled, so the front one has run
 * longest.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/handlers.h"

namespace Engine {

ENGINE_TYPE(EventSystem);

void EventSystem::Describe(Type<EventSystem>& type) {
  type.Property("Selected", &EventSystem::Selected, &EventSystem::SetSelected);
}

EventSystem* EventSystem::Current() {
  const auto& running = CanvasSystem::Get().eventSystems;
  return running.empty() ? nullptr : running.front();
}

SceneObject* EventSystem::CurrentSelection() { return Current() ? Current()->Selected() : nullptr; }

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 position) {
  return CanvasSystem::Get().RaycastAll(position);
}

void EventSystem::SetSelected(SceneObject* object) {
  // The handlers notified below may try to select something themselves; the flag drops such calls.
  if (selecting_ || object == selected_.Get()) return;
  selecting_ = true;
  // Swapped before the notifications, so OnDeselect already sees the new selection.
  const Ref<SceneObject> previous = std::exchange(selected_, object);
  Notify(previous, &SelectionHandler::OnDeselect);
  Notify(selected_, &SelectionHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::OnEnable() { CanvasSystem::Get().eventSystems.push_back(this); }

void EventSystem::OnDisable() { std::erase(CanvasSystem::Get().eventSystems, this); }

}  // namespace Engine
