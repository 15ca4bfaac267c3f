/*
 * Numbers the objects depth first when built, so that each subtree is one range of numbers, and
 * then finds a name by searching its entries within a range. `Resolve` takes a path part by part
 * through these maps, which don't follow later changes to the tree. The keys are views, so the
 * objects' names must outlive the scope.
 */
#include "engine/script/name_scope.h"

namespace Engine {

NameScope::NameScope(const std::vector<Ref<SceneObject>>& roots) {
  for (SceneObject* root : roots) Index(*root, 0);
}

void NameScope::Index(SceneObject& object, int depth) {
  const int order = count_++;
  byName_[object.Name()].push_back({order, depth, &object});
  for (Transform* child : object.GetTransform().Children()) Index(child->Owner(), depth + 1);
  // An object numbered 0 with two leaves below it gets 0 to 3, the end excluded.
  subtrees_[&object] = {order, count_};
}

SceneObject* NameScope::Resolve(std::string_view path, SceneObject& from) const {
  SceneObject* found = &from;
  for (size_t start = 0; found && start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (name == "..") {
      found = found->Parent();
    } else if (name != ".") {
      const Range subtree = subtrees_.at(found);
      // The 1 leaves out the object itself, so `A/A` needs a second A below the first.
      found = start == 0 ? Nearest(name, from) : Shallowest(name, {subtree.begin + 1, subtree.end});
    }
    start = end + 1;
  }
  return found;
}

SceneObject* NameScope::Nearest(std::string_view name, const SceneObject& from) const {
  for (const SceneObject* scope = &from; scope; scope = scope->Parent()) {
    if (SceneObject* found = Shallowest(name, subtrees_.at(scope))) return found;
  }
  return Shallowest(name, {0, count_});
}

SceneObject* NameScope::Shallowest(std::string_view name, Range range) const {
  const auto namesakes = byName_.find(name);
  if (namesakes == byName_.end()) return nullptr;
  const auto first = std::ranges::lower_bound(namesakes->second, range.begin, {}, &Entry::order);
  const auto last = std::ranges::lower_bound(namesakes->second, range.end, {}, &Entry::order);
  // At equal depth the first in tree order wins.
  return first == last ? nullptr : std::ranges::min_element(first, last, {}, &Entry::depth)->object;
}

}  // namespace Engine
