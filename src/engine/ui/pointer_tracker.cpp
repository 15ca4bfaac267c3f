/*
 * Turns the positions and presses of one pointer into calls on the UI's handlers. A press claims
 * the nearest pointer handler and the nearest scroll handler at once; the first clear movement
 * decides between them, and a vertical one takes the press away from the pointer handler. Hovering
 * only follows Move while neither a press nor a scroll is held. Every press ends through LetGo,
 * which reports the end of a scroll and the release.
 */
#include "engine/ui/pointer_tracker.h"

#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 0.015f;  // Of the screen's height.

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  const auto handles = [](Component* component) {
    return component->IsRunning() && dynamic_cast<Handler*>(component);
  };
  while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
  return object;
}

bool Contains(const std::vector<Ref<SceneObject>>& objects, SceneObject* object) {
  return std::ranges::find(objects, object, &Ref<SceneObject>::Get) != objects.end();
}

}  // namespace

SceneObject* PointerTracker::Hit() const {
  const std::vector<SceneObject*> hits = EventSystem::RaycastAll(event_.position);
  return hits.empty() ? nullptr : hits.front();
}

void PointerTracker::Hover(SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (; hit; hit = hit->Parent()) chain.emplace_back(hit);
  // The new chain is stored before anyone is told, and the loops walk local copies, so a handler
  // that changes the hovering doesn't disturb them.
  const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, chain);
  for (SceneObject* object : before) {
    if (!Contains(chain, object)) Notify(object, &HoverHandler::OnPointerExit, event_);
  }
  for (SceneObject* object : chain) {
    if (!Contains(before, object)) Notify(object, &HoverHandler::OnPointerEnter, event_);
  }
}

void PointerTracker::Move(Vec2 position) {
  event_.delta = position - std::exchange(event_.position, position);
  const Vec2 dragged = glm::abs(position - event_.pressPosition);
  // On a screen 1080 high the drag has to pass 16.2 pixels, so a slightly shaky press remains a
  // click.
  if (scroller_ && !scrolling_ && glm::length(dragged) > kDragThreshold * ScreenSize().y) {
    scrolling_ = dragged.y > dragged.x;
    if (scrolling_) {
      // Clearing pressed_ here also means that the later release is no click.
      Notify(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_);
    } else {
      // A sideways drag stays with the pressed control, and this press can no longer become a
      // scroll.
      scroller_ = nullptr;
    }
  }
  if (scrolling_) {
    Notify(scroller_, &ScrollHandler::OnDrag, event_);
  } else if (pressed_) {
    Notify(pressed_, &PointerHandler::OnPointerMove, event_);
  } else {
    Hover(Hit());
  }
}

void PointerTracker::Press(Vec2 position) {
  // Ends a press that never saw its release before the new one overwrites its state.
  LetGo();
  event_ = {event_.pointerId, position, {0, 0}, position};
  const Ref<SceneObject> hit = Hit();
  Hover(hit);
  pressed_ = NearestWith<PointerHandler>(hit);
  scroller_ = NearestWith<ScrollHandler>(hit);
  Notify(pressed_, &PointerHandler::OnPointerDown, event_);
}

void PointerTracker::Release(Vec2 position) {
  event_.position = position;
  // Has to be settled before LetGo clears pressed_. It is a click only if the pointer is still
  // over the handler that was pressed; that handler gets its OnPointerUp first.
  const Ref<SceneObject> clicked = NearestWith<PointerHandler>(Hit()) == pressed_.Get() ? pressed_ : nullptr;
  LetGo();
  Notify(clicked, &PointerHandler::OnPointerClick, event_);
  // A lifted finger is nowhere, while a mouse goes on hovering.
  if (!event_.IsMouse()) Hover(nullptr);
}

void PointerTracker::Wheel(float notches) {
  Notify(NearestWith<ScrollHandler>(Hit()), &ScrollHandler::OnWheel, notches);
}

void PointerTracker::Cancel() {
  LetGo();
  Hover(nullptr);
}

void PointerTracker::LetGo() {
  const Ref<SceneObject> scroller = std::exchange(scroller_, nullptr);
  if (std::exchange(scrolling_, false)) Notify(scroller, &ScrollHandler::OnDragEnd);
  Notify(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_);
}

}  // namespace Engine
