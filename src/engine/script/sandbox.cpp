/*
 * Runs each operation on the Lua stack inside the state's Protect: what is pushed there is either
 * read back as a Function or popped into a global.
 */
#include "engine/script/sandbox.h"

#include "engine/script/lua_state.h"

namespace Engine {

Sandbox::Sandbox(SandboxLimits limits) : state_(std::make_shared<LuaState>(limits)) {}

Function Sandbox::Compile(std::string_view code, const std::string& chunkName) {
  Function chunk;
  state_->Protect([&](lua_State* lua) {
    state_->PushChunk(code, chunkName);
    // The chunk just pushed is on top, so the stack's height is its index.
    chunk = *state_->Read(lua_gettop(lua)).If<Function>();
  });
  return chunk;
}

void Sandbox::SetGlobal(const std::string& name, const Value& value) {
  state_->Protect([&](lua_State* lua) {
    state_->Push(value);
    // Pops the pushed value and replaces a global of that name; it can raise a Lua error, so it
    // belongs inside Protect.
    lua_setglobal(lua, name.c_str());
  });
}

void Sandbox::AllowImports(const std::string& functionName, const std::filesystem::path& folder) {
  state_->Protect([&](lua_State* lua) {
    state_->PushImporter(folder);
    lua_setglobal(lua, functionName.c_str());
  });
}

}  // namespace Engine
