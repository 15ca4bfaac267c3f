// The state's confinement. `lua_values.cpp` carries values across.
#include "engine/script/lua_state.h"

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/paths.h"
#include "engine/script/lua_prelude.h"

namespace Engine {
namespace {

// The hook runs after each such batch, so a limit is met at the first batch that reaches it: one
// of 25,000 stops the script at 30,000.
constexpr int kInstructionsPerCheck = 10'000;
constexpr const char* kNativeBox = "Gossamer.Native";

/// Lua, built as C++, unwinds with exceptions of its own; ours become Lua errors at this border.
template <class Work>
int Translated(lua_State* lua, bool addLine, Work&& work) {
  // Lua throws types of its own that don't derive from `std::exception`, so a Lua error raised
  // inside `work` passes through here unchanged.
  try {
    return work();
  } catch (const std::exception& failure) {
    // Puts the calling script's file and line before the message. `RunWork` is called from C++ and
    // has no such line to give.
    if (addLine) return luaL_error(lua, "%s", failure.what());
    lua_pushstring(lua, failure.what());
    return lua_error(lua);
  }
}

int RunWork(lua_State* lua) {
  // `work` stays alive in the caller of `Protect`, which waits in `lua_pcall`, so the bare pointer
  // holds even after the stack is cleared.
  const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  return Translated(lua, false, [&] { return work(lua), 0; });
}

int RunNative(lua_State* lua) {
  const auto& function =
      *static_cast<std::function<int(lua_State*)>*>(lua_touserdata(lua, lua_upvalueindex(1)));
  return Translated(lua, true, [&] { return function(lua); });
}

}  // namespace

LuaState::LuaState(SandboxLimits limits) : limits_(limits), lua_(lua_newstate(Allocate, this)) {
  if (!lua_) throw Error("there is not enough memory for Lua");
  *static_cast<LuaState**>(lua_getextraspace(lua_)) = this;
  Protect([this](lua_State*) {
    OpenLibraries();
    DefineHandles();
  });
}

LuaState::~LuaState() { lua_close(lua_); }

void* LuaState::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
  auto& state = *static_cast<LuaState*>(self);
  // Without a block, `oldSize` is a type tag and no size. With 900 of 1,000 bytes used, growing a
  // block from 100 to 250 leaves 800 for the others, and 250 is more than the 200 left, so Lua
  // gets null and reports a lack of memory.
  const size_t others = state.usedBytes_ - (block ? oldSize : 0);
  if (newSize > state.limits_.bytes - others) return nullptr;
  void* moved = newSize == 0 ? (std::free(block), nullptr) : std::realloc(block, newSize);
  if (moved || newSize == 0) state.usedBytes_ = others + newSize;
  return moved;
}

void LuaState::CountInstructions(lua_State* lua, lua_Debug*) {
  LuaState& state = **static_cast<LuaState**>(lua_getextraspace(lua));
  state.usedInstructions_ += kInstructionsPerCheck;
  if (state.usedInstructions_ < state.limits_.instructions) return;
  // From now on at every instruction, so that a `pcall` can't keep the script alive.
  lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, 1);
  luaL_where(lua, 0);
  lua_pushliteral(lua, "the script ran for too long");
  lua_concat(lua, 2);
  lua_error(lua);
}

void LuaState::OpenLibraries() {
  static constexpr luaL_Reg kSafe[] = {{LUA_GNAME, luaopen_base},
                                       {LUA_TABLIBNAME, luaopen_table},
                                       {LUA_STRLIBNAME, luaopen_string},
                                       {LUA_MATHLIBNAME, luaopen_math},
                                       {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& library : kSafe) luaL_requiref(lua_, library.name, library.func, true);
  PushChunk(kLuaPrelude, "prelude");
  lua_call(lua_, 0, 1);
  lua_setfield(lua_, LUA_REGISTRYINDEX, kVectorMetatable);
}

void LuaState::Protect(const std::function<void(lua_State*)>& work) {
  // Only the outermost call starts a new count; a script's function called back from C++ goes on
  // spending the same one. A limit of 0 sets no hook.
  if (callDepth_ == 0 && limits_.instructions > 0) {
    usedInstructions_ = 0;
    lua_sethook(lua_, CountInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
  }
  // Not `luaL_checkstack`, which raises a Lua error that nothing would catch outside `lua_pcall`.
  if (!lua_checkstack(lua_, 2)) throw Error("the script's stack is full");
  const int tableDepth = tableDepth_;
  lua_pushcfunction(lua_, RunWork);
  lua_pushlightuserdata(lua_, const_cast<void*>(static_cast<const void*>(&work)));
  ++callDepth_;
  const int status = lua_pcall(lua_, 1, 0, 0);
  --callDepth_;
  // A throw inside `ReadTable` skips its own decrement.
  tableDepth_ = tableDepth;
  if (status == LUA_OK) return;

  const std::string message =
      lua_type(lua_, -1) == LUA_TSTRING ? lua_tostring(lua_, -1) : "the script failed";
  lua_pop(lua_, 1);
  throw Error("{}", message);
}

void LuaState::PushChunk(std::string_view code, const std::string& chunkName) {
  // Text only: Lua doesn't check precompiled chunks.
  if (luaL_loadbufferx(lua_, code.data(), code.size(), ("@" + chunkName).c_str(), "t") != LUA_OK)
    lua_error(lua_);
}

bool LuaState::IsFileName(std::string_view name) {
  return !name.empty() && name[0] != '/' && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '/';
  });
}

void LuaState::PushFile(const std::filesystem::path& file, const std::string& shownName) {
  luaL_getsubtable(lua_, LUA_REGISTRYINDEX, "Gossamer.Files");
  // Both ways out leave the table of files beneath the result, so callers must count from the top.
  if (lua_getfield(lua_, -1, file.c_str()) != LUA_TNIL) return;
  lua_pop(lua_, 1);

  // The importing file's name waits on the stack while this one runs, so nested imports each get
  // their own name back.
  lua_getfield(lua_, LUA_REGISTRYINDEX, kRunningFile);
  lua_pushstring(lua_, shownName.c_str());
  lua_setfield(lua_, LUA_REGISTRYINDEX, kRunningFile);
  PushChunk(ReadFile(file), shownName);
  lua_call(lua_, 0, 1);
  if (lua_isnil(lua_, -1)) throw Error("{} returns nothing", shownName);
  lua_insert(lua_, -2);
  lua_setfield(lua_, LUA_REGISTRYINDEX, kRunningFile);
  lua_pushvalue(lua_, -1);
  lua_setfield(lua_, -3, file.c_str());
}

void LuaState::PushImporter(const std::filesystem::path& folder) {
  PushNative([this, folder](lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 1);
    if (!IsFileName(name)) throw Error("\"{}\" is not the name of a file to import", name);
    PushFile(folder / (name + ".lua"), name + ".lua");
    return 1;
  });
}

void LuaState::PushNative(std::function<int(lua_State*)> function) {
  // The box becomes the closure's upvalue, so the collector destroys the function along with the
  // closure.
  PushBox(std::move(function), kNativeBox);
  lua_pushcclosure(lua_, RunNative, 1);
}

}  // namespace Engine
