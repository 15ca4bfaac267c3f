#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Resolves the names in `ref "Name"`. The nearest object wins, as with a variable's scope, so every copy
/// of a prefab finds its own parts.
class NameScope {
 public:
  explicit NameScope(const std::vector<Ref<SceneObject>>& roots);

  /// Looks at and below `from`, then at and below each of its ancestors, then everywhere. In "A/B", B is
  /// looked for anywhere below A; "." is `from` and ".." its parent. Null when there is no such object.
  SceneObject* Resolve(std::string_view path, SceneObject& from) const;

 private:
  /// A subtree is a range of the objects in tree order.
  struct Range {
    int begin = 0;
    int end = 0;
  };
  struct Entry {
    int order;
    int depth;
    SceneObject* object;
  };

  void Index(SceneObject& object, int depth);
  SceneObject* Nearest(std::string_view name, const SceneObject& from) const;
  SceneObject* Shallowest(std::string_view name, Range range) const;

  std::unordered_map<std::string_view, std::vector<Entry>> byName_;
  std::unordered_map<const SceneObject*, Range> subtrees_;
  int count_ = 0;
};

}  // namespace Engine
