/*
 * Turns calls described as tables into checked bindings, and runs them along with C++ listeners
 * when an event is raised. Reading a binding resolves its class, member and any named target up
 * front and throws on a mismatch. The search for an unnamed target and the choice of arguments
 * wait until the call. Dispatch works on its own copies of both lists, but the listeners in them
 * are shared with the event, which is how a removal reaches a dispatch under way.
 */
#include "engine/scene/event.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

// Builds the table that content would write and converts that, so a call made in code passes the
// same checks. A null target is left out, which sends the call to any instance.
Binding Binding::To(Object* target, const std::string& member, std::vector<Value> arguments) {
  Table call;
  call.items = std::move(arguments);
  call.Set("member", member);
  if (target) call.Set("target", Engine::ToValue(target));
  return FromValue<Binding>(std::move(call));
}

void Binding::ReadFrom(const Value& value) {
  const Value* memberField = value.If<Table>() ? value.AsTable().Find("member") : nullptr;
  if (!memberField) value.Mismatch("a call");
  const auto fullName = FromValue<std::string>(*memberField);
  const size_t dot = fullName.find('.');
  const std::string className = dot == std::string::npos ? "SceneObject" : fullName.substr(0, dot);
  // Without a dot, npos + 1 wraps to 0 and the whole name is the member, so "SetActive" means
  // SceneObject.SetActive. In "SlidingDoor.Open" the dot is at 11 and the member starts at 12.
  member_ = fullName.substr(dot + 1);
  arguments_ = value.AsTable().items;

  type_ = TypeInfo::Find(className);
  if (!type_) throw Error("there is no class {}", className);
  if (!type_->FindMember(member_)) throw Error("{} has no member {}", className, member_);
  // An empty list can't be checked yet, because Invoke may take the event's arguments instead.
  if (!arguments_.empty()) {
    const Member* member = type_->FindCallable(member_, arguments_.size());
    if (!member) throw Error("{} doesn't take {} arguments", fullName, arguments_.size());
    for (size_t i = 0; i < arguments_.size(); ++i) member->parameters[i](arguments_[i]);
  }

  const Value* target = value.AsTable().Find("target");
  anyInstance_ = !target;
  target_ = target ? FromValue<Object*>(*target) : nullptr;
  // A target of another class is read as a scene object and replaced by its component of the
  // class: ref "Door" with "SlidingDoor.Open" ends at the door's SlidingDoor.
  if (!target_ || target_->GetType().IsA(*type_)) return;
  SceneObject& object = *FromValue<Ref<SceneObject>>(*target);
  target_ = object.Get(*type_);
  if (!target_) throw Error("{} has no {}", object.Path(), className);
}

Value Binding::ToValue() const {
  Table table;
  table.items = arguments_;
  table.Set("member", fmt::format("{}.{}", type_->name, member_));
  if (!anyInstance_) table.Set("target", Value(target_));
  return table;
}

Object* Binding::FindTarget() const {
  // A named target that has died gives null here; no other instance takes its place.
  if (!anyInstance_) return target_;
  World& world = World::Current();
  if (type_->family == TypeInfo::Family::Service) return &world.Get(*type_);
  const auto isInstance = [this](Component& component) { return component.GetType().IsA(*type_); };
  Component* found = world.FindComponent(isInstance, Search::Active);
  if (!found) found = world.FindComponent(isInstance, Search::All);
  if (!found) throw Error("there is no {} to call {} on", type_->name, member_);
  return found;
}

void Binding::Invoke(Values eventArguments) const {
  Object* target = FindTarget();
  if (!target) return;
  Values arguments = arguments_;
  // If the event brings two values and the member takes none, the list stays empty and the member
  // is looked up again with 0 arguments.
  if (arguments.empty() && type_->FindCallable(member_, eventArguments.size())) arguments = eventArguments;
  const Member* member = type_->FindCallable(member_, arguments.size());
  if (!member) throw Error("{}.{} needs arguments", type_->name, member_);
  Guarded(target, [&] { member->Call(*target, arguments); });
}

void EventBase::AddListener(Object* owner, std::function<void(void*)> callback) {
  // Sweeping only when the list is about to grow keeps adding cheap and the list bounded.
  if (listeners_.size() == listeners_.capacity()) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
  }
  listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
}

void EventBase::Remove(const Object* owner) {
  std::erase_if(listeners_, [owner](const auto& listener) {
    // A call under way has its own list, and skips listeners without an owner.
    if (listener->owner.Get() == owner) listener->owner = nullptr;
    return !listener->owner;
  });
}

void EventBase::ReadFrom(const Value& value) {
  std::vector<Binding> bindings;
  if (value.AsTable().Find("member")) {
    bindings.push_back(FromValue<Binding>(value));
  } else {
    ReadValue(value, bindings);
  }
  // Assigned last, so a call that fails to read leaves the old bindings in place. An empty list
  // becomes null, which IsEmpty and HasBindings rely on.
  bindings_ = bindings.empty() ? nullptr : std::make_shared<const std::vector<Binding>>(std::move(bindings));
}

Value EventBase::ToValue() const { return bindings_ ? Engine::ToValue(*bindings_) : Value(Table()); }

void EventBase::Dispatch(void* arguments, Values values) const {
  // Copies, because a listener may change this event or destroy it.
  const auto bindings = bindings_;
  const auto listeners = listeners_;
  if (bindings) {
    for (const Binding& binding : *bindings) binding.Invoke(values);
  }
  for (const auto& listener : listeners) {
    // The owner is tested right before each call, so a listener removed or orphaned by an earlier
    // one is skipped. One added meanwhile waits for the next raise.
    if (listener->owner) Guarded(listener->owner, [&] { listener->callback(arguments); });
  }
}

}  // namespace Engine
