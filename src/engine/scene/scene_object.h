#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace Engine {

/// Whether a search goes into inactive objects. Disabled components are found either way.
enum class Search { Active, All };

/// A node of the scene's tree. It owns its components and its children. `World::Create` makes one.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const override;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  Transform& GetTransform() const { return *transform_; }
  SceneObject* Parent() const { return transform_->Parent() ? &transform_->Parent()->Owner() : nullptr; }

  /// Its own switch, whatever its ancestors'.
  bool ActiveSelf() const { return activeSelf_; }
  /// It and all of its ancestors are switched on.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  /// `Destroy` was called for it, and the frame has not ended yet.
  bool IsDoomed() const { return doomed_; }

  /// In the order they were added; the transform is the first. Copy it before a loop that calls out.
  const std::vector<Component*>& Components() const { return components_; }

  /// On an active object its `OnCreate` and `OnEnable` run at once, after `configure` has set its fields.
  template <class T, class Configure>
  T& Add(Configure&& configure) {
    // A registered class is described in its own file; only others are described here, by `type.h`.
    const TypeInfo* type = TypeInfo::Find(typeid(T));
    if constexpr (requires { sizeof(Type<T>); }) type = type ? type : &TypeOf<T>();
    auto& component = static_cast<T&>(Attach(type));
    configure(component);
    Wake(component);
    return component;
  }
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }
  Component& Add(const TypeInfo& type);

  /// The first component that is a `T`, which may also be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  Component* Get(const TypeInfo& type) const;

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (Component* component : components_) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  /// On itself or the nearest ancestor, active or not.
  template <class T>
  T* GetInParents() const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
      if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
  }

  /// On itself or below, depth first.
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    return dynamic_cast<T*>(
        FindComponent([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }, search));
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> found;
    FindComponent(CollectInto(found), search);
    return found;
  }

  using ComponentTest = std::function<bool(Component&)>;
  /// The first component on itself or below that passes the test. `Search::Active` skips descendants
  /// that are switched off.
  Component* FindComponent(const ComponentTest& test, Search search) const;

  /// A test that passes nothing and collects every `T` it sees.
  template <class T>
  static ComponentTest CollectInto(std::vector<T*>& found) {
    return [&found](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
      return false;
    };
  }

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  explicit SceneObject(std::string name);

  Component& Attach(const TypeInfo* type);
  static void Wake(Component& component);
  /// Brings the subtree's active flags in line with the tree, and lists the components that must follow.
  void UpdateActive(std::vector<Component*>& affected);
  void RefreshActive();

  std::string name_;
  std::string tag_;
  Transform* transform_;
  std::vector<Component*> components_;  ///< Owned.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dormant_ = false;     ///< A root that is not part of the scene: being built, or a template.
  bool persistent_ = false;  ///< A root that survives scene loads.
  bool doomed_ = false;
  bool dying_ = false;
};

/// With all its children, at the end of the frame. Null is ignored.
void Destroy(SceneObject* object);
/// Its callbacks run and its handles turn false at once.
void DestroyNow(SceneObject* object);

/// Copies an object with its children and their described fields; references inside the copy point into
/// the copy. It keeps the original's name, local pose and `ActiveSelf`.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// The same, placed in the world before any of its callbacks run.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         Transform* parent = nullptr);

}  // namespace Engine
