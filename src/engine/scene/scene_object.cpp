/*
 * Implements the scene tree's nodes: their components, their active state and the searches below
 * them. An object counts as active only if its own switch and all its ancestors allow it, so a
 * change is worked out down the tree first and the components affected are refreshed afterwards.
 * Adding a component has two steps, Attach and Wake, so that fields can be set before any callback
 * runs.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(SceneObject);

// "active" reads the effective state but writes the object's own switch, so setting it to true
// below an inactive parent still reads false.
void SceneObject::Describe(Type<SceneObject>& type) {
  type.Property("name", &SceneObject::Name)
      .Property("path", &SceneObject::Path)
      .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
      .Property(
          "layer", [](SceneObject& self) { return Layers::NameOf(self.layer_); },
          [](SceneObject& self, std::string_view name) { self.SetLayer(Layers::Named(name)); })
      .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
      .Property("activeSelf", &SceneObject::ActiveSelf, &SceneObject::SetActive)
      .Property("parent", &SceneObject::Parent)
      .Property("children",
                [](SceneObject& self) {
                  std::vector<SceneObject*> children;
                  for (Transform* child : self.transform_->Children()) children.push_back(&child->Owner());
                  return children;
                })
      .Property("position", [](SceneObject& self) { return self.transform_->Position(); })
      .Property("right", [](SceneObject& self) { return self.transform_->Right(); })
      .Property("up", [](SceneObject& self) { return self.transform_->Up(); })
      .Property("forward", [](SceneObject& self) { return self.transform_->Forward(); })
      .Operation("SetActive", &SceneObject::SetActive)
      .Operation("Destroy", [](SceneObject& self) { Destroy(&self); });
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(new Transform) {
  transform_->owner_ = this;
  // The transform is a component too, so its own link to the transform points at itself.
  transform_->transform_ = transform_;
  components_.push_back(transform_);
}

SceneObject::~SceneObject() {
  // Last first, so that every destructor still finds the transform.
  for (; !components_.empty(); components_.pop_back()) delete components_.back();
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + name_ : name_; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw Error("there is no layer {}", layer);
  // The exchange stores the new layer and yields the old one; setting the same layer again tells
  // nobody.
  if (std::exchange(layer_, layer) == layer) return;
  // Loops over a copy, because a callback may add components and so move the list's storage.
  for (Component* component : std::vector(components_)) {
    if (component->created_) Guarded(component, [&] { component->OnLayerChanged(); });
  }
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // All flags first: a component's `OnCreate` may look for objects whose turn has not come yet.
  std::vector<Component*> affected;
  UpdateActive(affected);
  for (Component* component : affected) component->Refresh();
}

void SceneObject::UpdateActive(std::vector<Component*>& affected) {
  // Reads the parent's `active_`, so a parent must be updated before its children, as the
  // recursion below does.
  const bool active = activeSelf_ && !dormant_ && !dying_ && (!Parent() || Parent()->active_);
  // Nothing further down can change either. When House is switched on, a Door below it whose own
  // switch is off compares false with false, and its subtree is left alone.
  if (active == active_) return;
  active_ = active;
  transform_->shownSinceStep_ = Time::StepCount();
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (Transform* child : transform_->Children()) child->Owner().UpdateActive(affected);
}

Component& SceneObject::Add(const TypeInfo& type) {
  Component& component = Attach(&type);
  Wake(component);
  return component;
}

// Every check comes before the component is created, so a refusal leaves the object as it was. The
// result has its owner and transform but has not been refreshed; the caller must pass it to Wake.
Component& SceneObject::Attach(const TypeInfo* type) {
  if (!type) throw Error("a component added to {} lacks its ENGINE_TYPE line", Path());
  if (type->family != TypeInfo::Family::Component || !type->create || type == &transform_->GetType()) {
    throw Error("{} can't be added to an object", type->name);
  }
  if (dying_) throw Error("{} can't be added to {}, which is destroyed", type->name, Path());
  auto* component = static_cast<Component*>(type->create());
  component->owner_ = this;
  component->transform_ = transform_;
  component->callbacks_ = type->callbacks;
  if (type->callbacks & Bit(Callback::Moved)) transform_->AddWatcher(*component);
  components_.push_back(component);
  return *component;
}

void SceneObject::Wake(Component& component) { component.Refresh(); }

Component* SceneObject::Get(const TypeInfo& type) const {
  // A derived class matches too, and the component added first wins.
  const auto found = std::ranges::find_if(components_, [&](Component* c) { return c->GetType().IsA(type); });
  return found == components_.end() ? nullptr : *found;
}

Component* SceneObject::FindComponent(const ComponentTest& test, Search search) const {
  // This object's own switch is not looked at, so a search that starts at an inactive object still
  // covers its components.
  for (Component* component : components_) {
    if (test(*component)) return component;
  }
  for (Transform* child : transform_->Children()) {
    // Skips the whole subtree, even children that are switched on themselves.
    if (search == Search::Active && !child->Owner().activeSelf_) continue;
    if (Component* found = child->Owner().FindComponent(test, search)) return found;
  }
  return nullptr;
}

void Destroy(SceneObject* object) {
  if (object) World::Current().Doom(*object);
}

void DestroyNow(SceneObject* object) {
  if (object) World::Current().Kill(*object);
}

}  // namespace Engine
