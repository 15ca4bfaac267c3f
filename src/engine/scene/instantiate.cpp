// Copies of templates, made through the same descriptions that content is loaded by.
#include <unordered_map>

#include "engine/scene/world.h"

namespace Engine {
namespace {

// Copies in two passes: CopyShape makes every object and component and notes each pair in
// `copies_`, then CopyFields fills the fields. A field may refer to something later in the tree,
// so its copy must exist before any field is remapped. The maps are not cleared, so use a new
// copier for each copy.
class TreeCopier {
 public:
  /// The copy is dormant.
  SceneObject& Copy(const SceneObject& original) {
    SceneObject& root = World::Current().CreateDormant(original.Name());
    CopyShape(original, root);
    for (const auto& [from, to] : components_) CopyFields(*from, *to);
    return root;
  }

 private:
  void CopyShape(const SceneObject& from, SceneObject& to) {
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    to.SetActive(from.ActiveSelf());
    to.GetTransform().SetLocalPose(from.GetTransform().LocalPose());
    copies_[&from] = &to;
    for (Component* component : from.Components()) {
      const bool isTransform = component == &from.GetTransform();
      // Every object is born with its transform and Attach refuses a second one, so the existing
      // one is paired up. Its pose is already copied above, and it stays out of the field pass.
      Component& copy = isTransform ? to.GetTransform() : to.Add(component->GetType());
      copies_[component] = &copy;
      if (!isTransform) components_.emplace_back(component, &copy);
    }
    for (Transform* child : from.GetTransform().Children()) {
      CopyShape(child->Owner(), World::Current().Create(child->Owner().Name(), &to.GetTransform()));
    }
  }

  void CopyFields(Component& from, Component& to) {
    for (const Member& member : from.GetType().members) {
      if (member.kind != Member::Kind::Field) continue;
      Value value = member.Get(from);
      Remap(value);
      member.Set(to, value);
    }
  }

  void Remap(Value& value) const {
    if (auto* handle = value.If<Ref<Object>>()) {
      // A reference to something outside the copied tree isn't found and keeps its target, as does
      // an empty one.
      if (const auto found = copies_.find(handle->Get()); found != copies_.end()) *handle = found->second;
    } else if (auto* table = value.If<Table>()) {
      for (Value& item : table->items) Remap(item);
      for (auto& field : table->fields) Remap(field.second);
    }
  }

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  SceneObject& copy = TreeCopier().Copy(original);
  World::Current().Awaken(copy, parent);
  return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
  SceneObject& copy = TreeCopier().Copy(original);
  // The copy has no parent until Awaken, so it gets the pose it will need below that parent: under
  // an unrotated parent at (10, 0, 0), a position of (12, 0, 0) becomes (2, 0, 0).
  const Pose local = (parent ? parent->WorldPose() : Pose()).ToLocal({position, rotation});
  copy.GetTransform().SetPositionAndRotation(local.position, local.rotation);
  World::Current().Awaken(copy, parent);
  return copy;
}

}  // namespace Engine
