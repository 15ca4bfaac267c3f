#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/value.h"

namespace Engine {

class LuaState;

struct SandboxLimits {
  size_t bytes = 16 << 20;
  /// For each call from C++ into Lua; 0 is no limit.
  uint64_t instructions = 5'000'000;
};

/// Lua without files, processes, modules or the debug library, and with bounded time and memory.
/// `pairs` goes in sorted order and `math.random` starts from a fixed seed, so that runs repeat.
/// Every failure is thrown as an `Error` with the chunk's name and line, and the sandbox stays usable.
///
/// Values cross by copy; objects and assets cross as handles that show their described members, and
/// vectors as `vec`s with `x`, `y`, `z` and arithmetic. A Lua function arrives as a `Function`.
class Sandbox {
 public:
  explicit Sandbox(SandboxLimits limits = {});

  /// Checks the syntax now; calling the result runs the chunk, with the arguments as `...`.
  Function Compile(std::string_view code, const std::string& chunkName);
  /// Returns the chunk's first result.
  Value Run(std::string_view code, const std::string& chunkName) { return Compile(code, chunkName)({}); }

  void SetGlobal(const std::string& name, const Value& value);
  /// Defines a global function that returns what a Lua file of this folder returns.
  void AllowImports(const std::string& functionName, const std::filesystem::path& folder);

 private:
  std::shared_ptr<LuaState> state_;
};

}  // namespace Engine
