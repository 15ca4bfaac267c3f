/*
 * Runs the project's Lua content in one sandboxed state and turns it into settings, values and
 * scene objects. The constructor runs the language file before it offers itself to the world as
 * scene source, so no scene can be asked for earlier. Work in Lua happens inside `Protect`, and
 * results are copied into C++ variables before it ends. `BuildScene` leaves its roots for the
 * world to awaken, while `Spawn` awakens its own.
 */
#include "engine/script/content.h"

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/paths.h"
#include "engine/scene/type.h"
#include "engine/script/lua_state.h"
#include "engine/script/node_reader.h"

namespace Engine {
namespace {

// `128 << 20` is 134,217,728 bytes, or 128 MiB, for the one state that all content shares.
constexpr SandboxLimits kLimits{.bytes = 128 << 20, .instructions = 300'000'000};
constexpr const char* kLanguageFile = "language.lua";

std::filesystem::path ScenesFolder() { return ContentFolder() / "scenes"; }

// "menu" becomes "scenes/menu.lua" in the content folder, and a name that ends in ".lua" is taken
// as a path as it stands. A name that isn't a file name gives an empty path, so `HasScene` answers
// false.
std::filesystem::path SceneFile(const std::string& name) {
  if (name.ends_with(".lua")) return name;
  return LuaState::IsFileName(name) ? ScenesFolder() / (name + ".lua") : std::filesystem::path();
}

/// The file and line of the nearest caller outside the language's own file.
int Where(lua_State* lua) {
  lua_Debug frame;
  // Level 0 is this function itself. Native functions have no current line and are passed over;
  // `source + 1` skips the mark that Lua puts before a chunk's name.
  for (int level = 1; lua_getstack(lua, level, &frame) && lua_getinfo(lua, "Sl", &frame); ++level) {
    if (frame.currentline <= 0 || std::string_view(frame.source + 1) == kLanguageFile) continue;
    lua_pushfstring(lua, "%s:%d", frame.source + 1, frame.currentline);
    return 1;
  }
  // A file that ends in `return object ...` has left the stack by then; its start must do.
  lua_getfield(lua, LUA_REGISTRYINDEX, LuaState::kRunningFile);
  return 1;
}

/// merge(...): a new table with the fields of all the given ones, later ones winning, and all their unnamed
/// items in order, skipping the gaps that `condition and item or nil` leaves. Every node passes through it.
int Merge(lua_State* lua) {
  // `merge({a = 1, 5, nil, 6}, {a = 2, 7})` gives `a = 2` and the items 5, 6, 7: positions 1 and 3
  // of the first table become 1 and 2, and the 7 follows as 3.
  const int count = lua_gettop(lua);
  lua_newtable(lua);
  const int result = count + 1;
  lua_Integer items = 0;
  std::vector<lua_Integer> positions;
  for (int source = 1; source <= count; ++source) {
    // An argument that is nil or false is skipped, so a whole table can be conditional too.
    if (!lua_toboolean(lua, source)) continue;
    luaL_checktype(lua, source, LUA_TTABLE);
    // The items' positions as they are, not a count up to the highest: `{ [1e12] = x }` must not hang a load
    // that the sandbox's clock can't stop inside a native call.
    positions.clear();
    for (lua_pushnil(lua); lua_next(lua, source); lua_pop(lua, 1)) {
      if (lua_type(lua, -2) == LUA_TSTRING) {
        // The first push copies the key and moves the value to -2, so the same call then copies
        // the value. `lua_rawset` takes both copies and leaves the original key for `lua_next`.
        lua_pushvalue(lua, -2);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, result);
      } else if (lua_isinteger(lua, -2) && lua_tointeger(lua, -2) > 0) {
        positions.push_back(lua_tointeger(lua, -2));
      }
    }
    // `lua_next` promises no order.
    std::ranges::sort(positions);
    for (const lua_Integer position : positions) {
      lua_rawgeti(lua, source, position);
      lua_rawseti(lua, result, ++items);
    }
  }
  return 1;
}

// Nil for an unknown name and for an abstract class, which has no `create`.
Value FamilyOf(Values name) {
  const TypeInfo* type = TypeInfo::Find(FromValue<std::string>(name[0]));
  return type && type->create ? ToValue(type->family) : Value();
}

Value FilesIn(Values arguments) {
  const auto folder = FromValue<std::string>(arguments[0]);
  if (!LuaState::IsFileName(folder)) throw Error("\"{}\" is not the name of a content folder", folder);
  std::vector<std::string> names;
  // Throws if the folder is missing, whereas `SceneNames` then returns an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / folder)) {
    if (entry.path().extension() == ".lua") names.push_back(folder + "/" + entry.path().stem().string());
  }
  std::ranges::sort(names);
  return ToValue(names);
}

}  // namespace

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(ScenesFolder(), failure)) {
    if (entry.is_regular_file() && entry.path().extension() == ".lua") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

ENGINE_TYPE(Content);

Content::Content()
    : state_(std::make_shared<LuaState>(kLimits)), reader_(std::make_unique<NodeReader>(*state_)) {
  DefineLanguage();
  World::Current().SetSceneSource(this);
}

// The world clears its current pointer only after its services are gone, so `Current` still works
// here.
Content::~Content() { World::Current().SetSceneSource(nullptr); }

void Content::DefineLanguage() {
  state_->Protect([this](lua_State* lua) {
    // The language file gets the six functions below as its `...`, by position alone; their order
    // and the 6 in `lua_call` must match what it unpacks.
    state_->PushChunk(ReadFile(ContentFolder() / kLanguageFile), kLanguageFile);
    lua_pushcfunction(lua, Where);
    state_->Push(Function(FamilyOf));
    // Returns its argument unchanged, but only after a trip through `Value`.
    state_->Push(Function([](Values made) { return made[0]; }));
    state_->PushImporter(ContentFolder());
    state_->Push(Function(FilesIn));
    lua_pushcfunction(lua, Merge);
    lua_call(lua, 6, 0);
  });
}

void Content::LoadProject() {
  state_->Protect([this](lua_State* lua) {
    state_->PushFile(ContentFolder() / "project.lua", "project.lua");
    // An absolute index, which stays right while the fields are pushed above it.
    const int project = lua_gettop(lua);
    lua_getfield(lua, project, "firstScene");
    ReadValue(state_->Read(-1), firstScene_);
    lua_getfield(lua, project, "layers");
    Layers::Define(FromValue<std::vector<std::string>>(state_->Read(-1)));
    lua_getfield(lua, project, "services");
    reader_->ConfigureServices(lua_gettop(lua));
  });
}

bool Content::HasScene(const std::string& name) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(SceneFile(name), ignored);
}

std::vector<Ref<SceneObject>> Content::BuildScene(const std::string& name) {
  std::vector<Ref<SceneObject>> roots;
  state_->Protect([&](lua_State* lua) {
    state_->PushFile(SceneFile(name), name.ends_with(".lua") ? name : "scenes/" + name + ".lua");
    roots = reader_->BuildObjects(lua_gettop(lua));
    reader_->ReleaseAssets();
    // A full collection during the load, rather than piecemeal in play. What is still on the stack
    // survives it.
    lua_gc(lua, LUA_GCCOLLECT);
  });
  return roots;
}

Value Content::Evaluate(std::string_view code) {
  Value result;
  state_->Protect([&](lua_State* lua) {
    state_->PushChunk(code, "content");
    // Asks for exactly one result, so code that returns nothing gives nil.
    lua_call(lua, 0, 1);
    result = state_->Read(-1);
  });
  return result;
}

SceneObject& Content::Spawn(std::string_view code) {
  std::vector<Ref<SceneObject>> roots;
  state_->Protect([&](lua_State* lua) {
    state_->PushChunk(code, "content");
    lua_call(lua, 0, 1);
    roots = reader_->BuildObjects(lua_gettop(lua));
  });
  if (roots.empty()) throw Error("the content holds no object");
  SceneObject& first = *roots.front();
  // Done outside `Protect`, so that the components' callbacks don't run within the guarded Lua
  // call. All roots enter the scene, though only the first is returned.
  World::Current().Awaken(roots);
  return first;
}

}  // namespace Engine
