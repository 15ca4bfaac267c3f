#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "engine/script/name_scope.h"

namespace Engine {

/// Turns the nodes that content is written in into objects, components and assets.
/// A node is a table whose metatable has `kind`, `name` and `where`. Use it inside `LuaState::Protect`.
class NodeReader {
 public:
  explicit NodeReader(LuaState& state);

  /// Builds an object node, or nested lists of them, as dormant roots. A failure leaves nothing behind.
  std::vector<Ref<SceneObject>> BuildObjects(int index);
  void ConfigureServices(int listIndex);
  /// Lets go of the assets made so far; each lasts while something else holds it.
  void ReleaseAssets() { assets_.clear(); }

 private:
  struct Node {
    std::string kind;  ///< Empty for a table that is no node.
    std::string name;
    int index;  ///< On the stack.
  };
  struct Build {
    std::vector<Ref<SceneObject>> roots;
    std::vector<Component*> components;
    int componentNodes = 0;  ///< The stack index of a list with the node of each component.
    std::optional<NameScope> names;
    SceneObject* reading = nullptr;  ///< The object whose references are being resolved.
  };

  Node Inspect(int index) const;
  /// The file and line that made a node; only failures need it.
  std::string Where(int index) const;
  void AddItem(int index, SceneObject* parent, Build& build, int depth);
  void AddObject(int index, const Node& node, SceneObject* parent, Build& build, int depth);
  void Place(int index, SceneObject& object);
  void ReadComponents(Build& build);

  std::optional<Value> ReadNode(int index);
  Value ReadReference(const Node& node) const;
  Value ReadAsset(int index, const Node& node);
  Value ReadTemplate(int index);

  LuaState& state_;
  lua_State* lua_;
  Build* build_ = nullptr;
  std::vector<std::shared_ptr<Asset>> assets_;
};

}  // namespace Engine
