/*
 * Turns a collider's trigger callbacks into scene events, with one filter for both entering and
 * leaving.
 */
#include "engine/physics/trigger_listener.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(TriggerListener);

void TriggerListener::Describe(Type<TriggerListener>& type) {
  type.Field("otherTag", &TriggerListener::otherTag)
      .Field("onEnter", &TriggerListener::onEnter)
      .Field("onExit", &TriggerListener::onExit);
}

void TriggerListener::OnTriggerEnter(Collider& other) {
  if (Notices(other)) onEnter.Raise();
}

void TriggerListener::OnTriggerExit(Collider& other) {
  if (Notices(other)) onExit.Raise();
}

bool TriggerListener::Notices(const Collider& other) const {
  // Judged afresh at each callback, so a collider whose tag changes while inside can raise one
  // event without the other.
  return IsRunning() && !other.isTrigger && (otherTag.empty() || other.Owner().HasTag(otherTag));
}

}  // namespace Engine
