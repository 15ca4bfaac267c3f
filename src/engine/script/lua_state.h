#pragma once

#include <lua.hpp>
#include <optional>

#include "engine/script/sandbox.h"

namespace Engine {

/// The confined Lua state behind `Sandbox` and `Content`. Only this folder includes it.
class LuaState : public std::enable_shared_from_this<LuaState> {
 public:
  explicit LuaState(SandboxLimits limits);
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  /// The registry's key for the name of the file that `PushFile` is running.
  static constexpr const char* kRunningFile = "Gossamer.RunningFile";
  /// No dots and no leading slash, so that no such name leads out of its folder.
  static bool IsFileName(std::string_view name);

  /// Runs `work` on a stack of its own, and throws what fails in it as an `Error`.
  /// Everything below may only be used inside it.
  void Protect(const std::function<void(lua_State*)>& work);

  lua_State* Raw() const { return lua_; }
  void PushChunk(std::string_view code, const std::string& chunkName);
  /// Pushes what a file returns. Each file runs once.
  void PushFile(const std::filesystem::path& file, const std::string& shownName);
  /// Pushes a function that does `PushFile` for a name such as "prefabs/puzzles", inside this folder only.
  void PushImporter(const std::filesystem::path& folder);
  void Push(const Value& value);
  /// Pushes a function that works on Lua's stack and returns its number of results.
  void PushNative(std::function<int(lua_State*)> function);
  Value Read(int index);
  /// A table's own keys and values, whatever its metatable.
  Table ReadTable(int index);

  /// May take over the reading of a table that has a metatable.
  std::function<std::optional<Value>(int index)> readSpecial;

  /// Makes a userdata that owns a `T`, with the named metatable.
  template <class T>
  void PushBox(T content, const char* metatable) {
    if (luaL_newmetatable(lua_, metatable)) {
      const lua_CFunction collect = [](lua_State* lua) {
        std::destroy_at(static_cast<T*>(lua_touserdata(lua, 1)));
        return 0;
      };
      lua_pushcfunction(lua_, collect);
      lua_setfield(lua_, -2, "__gc");
      lua_pushboolean(lua_, false);
      lua_setfield(lua_, -2, "__metatable");
    }
    new (lua_newuserdatauv(lua_, sizeof(T), 0)) T(std::move(content));
    lua_insert(lua_, -2);
    lua_setmetatable(lua_, -2);
  }

 private:
  static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
  static void CountInstructions(lua_State* lua, lua_Debug*);
  void OpenLibraries();
  void DefineHandles();
  void PushVector(std::span<const float> parts, const char* keys);
  Function ReadFunction(int index);

  SandboxLimits limits_;
  size_t usedBytes_ = 0;
  uint64_t usedInstructions_ = 0;
  int callDepth_ = 0;
  int tableDepth_ = 0;
  lua_State* lua_;
};

}  // namespace Engine
