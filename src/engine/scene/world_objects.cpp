// How the world makes, finds and destroys objects, and changes scenes.
#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Lists a parent before its children, so `Kill` also runs its callbacks in that order.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& objects) {
  objects.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) CollectTree(child->Owner(), objects);
}

}  // namespace

SceneObject& World::Create(std::string name, Transform* parent) {
  SceneObject& object = CreateDormant(std::move(name));
  Awaken(object, parent);
  return object;
}

SceneObject& World::CreateDormant(std::string name) {
  // Held by plain pointer while it lives; `Kill` later hands it to `graveyard_`, which deletes it.
  auto* object = new SceneObject(std::move(name));
  object->dormant_ = true;
  dormantRoots_.push_back(object->transform_);
  return *object;
}

void World::Awaken(SceneObject& root, Transform* parent) {
  // Checked before `Unlink`, so that a refused root stays dormant and can be awakened elsewhere.
  if (parent && parent->Owner().dying_)
    throw Error("{} is destroyed and can't take children", parent->Path());
  root.transform_->Unlink();
  root.transform_->Link(parent);
  root.transform_->Invalidate(MoveCause::Code);
  root.RefreshActive();
}

void World::Awaken(const std::vector<Ref<SceneObject>>& roots) {
  std::vector<Component*> components;
  for (SceneObject* root : roots) {
    root->transform_->Unlink();
    root->transform_->Link(nullptr);
    root->UpdateActive(components);
  }
  // Held back until every root is linked; refreshed one by one, the first root's components would
  // look for others that aren't in the scene yet.
  for (Component* component : components) component->Refresh();
}

// Marks the topmost object, because `KillScene` looks at the flag of roots only.
void World::KeepAcrossScenes(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  root->persistent_ = true;
}

// Uses the component search as a walk over objects: a transform is a component too, and testing
// for it picks each object once. For "A/B/C" it looks for an object "A" and asks it for the child
// "B/C"; if that one has no such child, the search goes on to the next "A".
SceneObject* World::Find(std::string_view name, Search search) const {
  const size_t slash = name.find('/');
  SceneObject* found = nullptr;
  FindComponent(
      [&](Component& component) {
        Transform* match = &component.GetTransform();
        if (&component != match || match->Owner().Name() != name.substr(0, slash)) return false;
        if (slash != std::string_view::npos) match = match->FindChild(name.substr(slash + 1));
        if (match && (search == Search::All || match->Owner().IsActive())) found = &match->Owner();
        return found != nullptr;
      },
      search);
  return found;
}

Component* World::FindComponent(const SceneObject::ComponentTest& test, Search search) const {
  for (Transform* root : roots_) {
    if (search == Search::Active && !root->Owner().IsActive()) continue;
    if (Component* found = root->Owner().FindComponent(test, search)) return found;
  }
  return nullptr;
}

void World::LoadSceneNow(const std::string& name) {
  // Also false when no source is set, so `sceneSource_` can be used below.
  if (!HasScene(name)) throw Error("there is no scene named \"{}\"", name);
  // Built first: bad content then leaves the present scene standing, and shared assets stay loaded.
  const std::vector<Ref<SceneObject>> newRoots = sceneSource_->BuildScene(name);

  KillScene();
  sceneName_ = name;
  Awaken(newRoots);
  sceneLoaded.Raise();
  // `sceneLoaded` has been raised by now, so objects that its listeners made start here too. What
  // any of these callbacks doomed then goes before the load returns.
  RunStarts();
  KillDoomed();
}

// Kills the last root first. Dormant roots aren't in `roots_`, which is why the scene that
// `LoadSceneNow` has just built survives this. The loop ends only because `Kill` unlinks each
// root.
void World::KillScene() {
  // By searching anew each time, since a dying object may make or release other roots.
  const auto isMortal = [](Transform* root) { return !root->Owner().persistent_; };
  for (;;) {
    const auto mortal = std::find_if(roots_.rbegin(), roots_.rend(), isMortal);
    if (mortal == roots_.rend()) break;
    Kill((*mortal)->Owner());
  }
}

// A component may be listed twice; `Kill` ignores the second time through `dying_`.
void World::Doom(Component& component) { doomed_.emplace_back(component); }

void World::Doom(SceneObject& object) {
  if (!std::exchange(object.doomed_, true)) doomed_.emplace_back(object);
}

void World::KillDoomed() {
  while (!doomed_.empty()) {
    // The list is swapped out before the walk, since an `OnDestroy` may doom more and would grow
    // it underfoot. The outer loop picks those up.
    for (Object* victim : std::exchange(doomed_, {})) {
      if (auto* object = dynamic_cast<SceneObject*>(victim)) Kill(*object);
      if (auto* component = dynamic_cast<Component*>(victim)) Kill(*component);
    }
  }
}

void World::Kill(Component& component) {
  if (&component == component.transform_) throw Error("{} goes only with its object", component.Path());
  // Set before any callback, so a component that destroys itself again in `OnDestroy` returns
  // here.
  if (std::exchange(component.dying_, true)) return;
  component.Refresh();
  if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
  component.Retire();
  std::erase(component.owner_->components_, &component);
  component.transform_->RemoveWatcher(component);
  // Deleted only when the graveyard is cleared, as one of its own methods may be running now.
  graveyard_.emplace_back(&component);
}

void World::Kill(SceneObject& root) {
  if (root.dying_) return;
  std::vector<SceneObject*> objects;
  CollectTree(root, objects);
  // When a child's `OnDestroy` kills the parent, the child is still linked but already has a
  // `Kill` under way. Taking it again would put it in the graveyard twice and delete it twice.
  std::erase_if(objects, [](SceneObject* object) { return object->dying_; });
  std::vector<Component*> components;
  for (SceneObject* object : objects) {
    object->dying_ = true;
    object->active_ = false;
    for (Component* component : object->components_) {
      if (!std::exchange(component->dying_, true)) components.push_back(component);
    }
  }

  // In passes, so that every callback still finds the whole tree.
  for (Component* component : components) component->Refresh();
  for (Component* component : components) {
    if (component->created_) Guarded(component, [&] { component->OnDestroy(); });
  }
  for (Component* component : components) component->Retire();
  // Only the root is cut loose; the objects below it stay linked to each other.
  root.transform_->Unlink();
  for (SceneObject* object : objects) {
    object->Retire();
    graveyard_.emplace_back(object);
  }
}

}  // namespace Engine
