/*
 * Builds objects, components, services and assets from Lua tables whose metatables carry a `kind`,
 * a `name` and a `where`. `BuildObjects` goes over a tree twice: `AddItem` makes the objects and
 * notes their components, then `ReadComponents` fills the components' fields. Filling calls
 * `LuaState::ReadTable`, which comes back through `ReadNode` for refs, assets and templates among
 * the values. `build_` points to the build under way, and so decides which names a ref can see.
 * The methods work on Lua's stack and may raise Lua errors, so they belong inside
 * `LuaState::Protect`.
 */
#include "engine/script/node_reader.h"

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr const char* kAssetBox = "Gossamer.Asset";
constexpr int kDeepestTree = 100;

/// Adds to a failure where in the content it happened.
template <class Where, class Work, class Subject>
void At(Where&& where, Subject&& subject, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    throw Error("{}: {}: {}", where(), subject(), failure.what());
  }
}

/// Sets a variable for a scope.
template <class T>
class Override {
 public:
  // The old value returns on a throw as well, so a template built amid another object's fields
  // hands back the outer build.
  Override(T& variable, T value) : variable_(variable), old_(std::exchange(variable, value)) {}
  ~Override() { variable_ = old_; }

 private:
  T& variable_;
  T old_;
};

}  // namespace

NodeReader::NodeReader(LuaState& state) : state_(state), lua_(state.Raw()) {
  // The state keeps this pointer, so the reader has to last for as long as the state reads tables.
  state.readSpecial = [this](int index) { return ReadNode(index); };
}

namespace {

std::string MetaField(lua_State* lua, int index, const char* name) {
  if (luaL_getmetafield(lua, index, name) == LUA_TNIL) return {};
  std::string text = lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "";
  lua_pop(lua, 1);
  return text;
}

}  // namespace

NodeReader::Node NodeReader::Inspect(int index) const {
  index = lua_absindex(lua_, index);
  return {MetaField(lua_, index, "kind"), MetaField(lua_, index, "name"), index};
}

std::string NodeReader::Where(int index) const { return MetaField(lua_, index, "where"); }

std::vector<Ref<SceneObject>> NodeReader::BuildObjects(int index) {
  Build build;
  const Override current(build_, &build);
  lua_newtable(lua_);
  // C++ can't hold a Lua table, so the components' tables wait here: number i + 1 belongs to
  // `components[i]`.
  build.componentNodes = lua_gettop(lua_);
  try {
    // The whole tree first, so that a field can refer to what stands after it.
    AddItem(index, nullptr, build, 0);
    build.names.emplace(build.roots);
    ReadComponents(build);
  } catch (...) {
    // Lua's own errors come by here too, so everything is caught and then thrown on unchanged.
    for (SceneObject* root : build.roots) DestroyNow(root);
    throw;
  }
  lua_pop(lua_, 1);
  return build.roots;
}

void NodeReader::AddItem(int index, SceneObject* parent, Build& build, int depth) {
  // Nil and false stand for nothing, so content can write `condition and object`.
  if (!lua_toboolean(lua_, index)) return;
  luaL_checkstack(lua_, 8, nullptr);
  if (depth > kDeepestTree) throw Error("an object holds itself, or is nested too deeply");
  const Node node = Inspect(index);
  if (node.kind == "object") {
    AddObject(index, node, parent, build, depth);
  } else if (node.kind == "Component" && parent) {
    build.components.push_back(&parent->Add(*TypeInfo::Find(node.name)));
    lua_pushvalue(lua_, index);
    lua_rawseti(lua_, build.componentNodes, static_cast<lua_Integer>(build.components.size()));
  } else if (node.kind.empty() && lua_istable(lua_, index)) {
    // A plain list puts its items into the same parent, so `{a, {b, c}}` adds three. Each list
    // also counts as a level of depth, which ends one that holds itself.
    for (lua_Unsigned i = 1, count = lua_rawlen(lua_, index); i <= count; ++i, lua_pop(lua_, 1)) {
      lua_rawgeti(lua_, index, static_cast<lua_Integer>(i));
      AddItem(lua_gettop(lua_), parent, build, depth + 1);
    }
  } else {
    const std::string where = Where(index);
    throw Error("{}: {} can't stand {}", where.empty() ? "content" : where,
                node.kind.empty() ? fmt::format("a {}", luaL_typename(lua_, index)) : node.name,
                parent ? "in the object " + parent->Path() : "outside an object");
  }
}

void NodeReader::AddObject(int index, const Node& node, SceneObject* parent, Build& build, int depth) {
  World& world = World::Current();
  SceneObject& object =
      parent ? world.Create(node.name, &parent->GetTransform()) : world.CreateDormant(node.name);
  // Noted before anything below can throw, so that `BuildObjects` finds it to destroy.
  if (!parent) build.roots.emplace_back(object);
  // Only around `Place`; around the children too, each ancestor would add its own prefix to a
  // failure.
  At([&] { return Where(index); }, [&] { return object.Path(); }, [&] { Place(index, object); });
  for (lua_Unsigned i = 1, count = lua_rawlen(lua_, index); i <= count; ++i, lua_pop(lua_, 1)) {
    lua_rawgeti(lua_, index, static_cast<lua_Integer>(i));
    AddItem(lua_gettop(lua_), &object, build, depth + 1);
  }
}

void NodeReader::Place(int index, SceneObject& object) {
  Transform& transform = object.GetTransform();
  for (lua_pushnil(lua_); lua_next(lua_, index); lua_pop(lua_, 1)) {
    // Number keys are the children, which `AddObject` goes through itself.
    if (lua_type(lua_, -2) != LUA_TSTRING) continue;
    const std::string_view key = lua_tostring(lua_, -2);
    const Value value = state_.Read(-1);
    if (key == "at") {
      transform.SetLocalPosition(FromValue<Vec3>(value));
    } else if (key == "rotation") {
      transform.SetLocalRotation(FromValue<Quat>(value));
    } else if (key == "scale") {
      transform.SetLocalScale(FromValue<Vec3>(value));
    } else if (key == "tag") {
      object.SetTag(FromValue<std::string>(value));
    } else if (key == "layer") {
      object.SetLayer(Layers::Named(FromValue<std::string>(value)));
    } else if (key == "active") {
      object.SetActive(FromValue<bool>(value));
    } else {
      throw Error("an object has no field {}", key);
    }
  }
}

void NodeReader::ReadComponents(Build& build) {
  for (size_t i = 0; i < build.components.size(); ++i, lua_pop(lua_, 1)) {
    Component& component = *build.components[i];
    lua_rawgeti(lua_, build.componentNodes, static_cast<lua_Integer>(i) + 1);
    build.reading = &component.Owner();
    // `ReadTable`, because `Read` would hand the table to `ReadNode`, which refuses a component.
    At([&, node = lua_gettop(lua_)] { return Where(node); }, [&] { return component.Path(); },
       [&] { component.GetType().ReadFields(static_cast<Object*>(&component), state_.ReadTable(-1)); });
  }
}

void NodeReader::ConfigureServices(int listIndex) {
  for (lua_Integer i = 1; lua_rawgeti(lua_, listIndex, i) != LUA_TNIL; ++i, lua_pop(lua_, 1)) {
    const Node node = Inspect(lua_gettop(lua_));
    if (node.kind != "Service") throw Error("project.lua: item {} of its services is no service", i);
    // Outside `At`: that there is no display, say, is not the content's fault.
    Service& service = World::Current().Get(*TypeInfo::Find(node.name));
    At([&] { return Where(node.index); }, [&] { return node.name; },
       [&] { service.GetType().ReadFields(static_cast<Object*>(&service), state_.ReadTable(-1)); });
    // Comes before the next item is looked at, so a service can build on those listed above it.
    service.OnConfigured();
  }
}

std::optional<Value> NodeReader::ReadNode(int index) {
  const Node node = Inspect(index);
  if (node.kind.empty()) return std::nullopt;
  if (node.kind == "ref") return ReadReference(node);
  if (node.kind == "Asset") return ReadAsset(index, node);
  if (node.kind == "object") return ReadTemplate(index);
  throw Error("{} can't be a field's value; use a ref to its object", node.name);
}

Value NodeReader::ReadReference(const Node& node) const {
  // An asset's own fields are read without a build, and during the first pass over a tree no
  // component is being read yet.
  if (!build_ || !build_->reading)
    throw Error("{}: only a component can refer to \"{}\"", Where(node.index), node.name);
  // A template has a build of its own, so its refs see only the objects within it.
  SceneObject* target = build_->names->Resolve(node.name, *build_->reading);
  if (!target) throw Error("there is no object \"{}\" (named at {})", node.name, Where(node.index));
  return ToValue(target);
}

Value NodeReader::ReadAsset(int index, const Node& node) {
  if (luaL_getmetafield(lua_, index, "made") != LUA_TNIL) {
    // One table used in several fields gives one asset, unless that has been destroyed meanwhile;
    // then it is made again.
    auto made = static_cast<std::weak_ptr<Asset>*>(luaL_checkudata(lua_, -1, kAssetBox))->lock();
    lua_pop(lua_, 1);
    if (made) return Value(std::move(made));
  }

  // An asset outlives scenes, so it may not refer into one.
  const Override<Build*> noScene(build_, nullptr);
  const TypeInfo& type = *TypeInfo::Find(node.name);
  std::shared_ptr<Asset> asset(static_cast<Asset*>(type.create()));
  At([&] { return Where(node.index); }, [&] { return node.name; },
     [&] {
       type.ReadFields(static_cast<Object*>(asset.get()), state_.ReadTable(index));
       asset->OnLoaded();
     });
  // Only after success, so a failed asset isn't remembered. The metatable has to be this node's
  // own, since `made` goes into it.
  lua_getmetatable(lua_, index);
  state_.PushBox(std::weak_ptr(asset), kAssetBox);
  lua_setfield(lua_, -2, "made");
  lua_pop(lua_, 1);
  assets_.push_back(asset);
  return Value(std::move(asset));
}

Value NodeReader::ReadTemplate(int index) {
  if (luaL_getmetafield(lua_, index, "made") == LUA_TNIL) {
    lua_getmetatable(lua_, index);
    // An object without a parent gives exactly one root, so `front` is there. Later reads get this
    // same object through `made`.
    state_.Push(ToValue(BuildObjects(index).front()));
    lua_pushvalue(lua_, -1);
    lua_setfield(lua_, -3, "made");
    // Takes out the metatable, so that both ways leave only `made` on the stack.
    lua_remove(lua_, -2);
  }
  Value made = state_.Read(-1);
  lua_pop(lua_, 1);
  return made;
}

}  // namespace Engine
