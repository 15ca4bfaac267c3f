#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/error.h"
#include "engine/scene/convert.h"

namespace Engine {

class Sandbox;

/// Wraps `function` so that it checks and converts the arguments that a script passes.
template <class Result, class... Parameters>
Function ScriptFunction(std::function<Result(Parameters...)> function) {
  return [function](Values values) -> Value {
    if (values.size() != sizeof...(Parameters)) {
      throw Error("expected {} arguments, got {}", sizeof...(Parameters), values.size());
    }
    const auto call = [&]<size_t... I>(std::index_sequence<I...>) {
      return function(FromValue<std::remove_cvref_t<Parameters>>(values[I])...);
    };
    if constexpr (std::is_void_v<Result>) {
      call(std::index_sequence_for<Parameters...>());
      return {};
    } else {
      return ToValue(call(std::index_sequence_for<Parameters...>()));
    }
  };
}

/// Runs the scripts of conversations in a sandbox that holds only the registered functions.
/// Everything here throws when a script fails, or runs or grows without end.
class DialogueScripts {
 public:
  void Register(const std::string& name, Function function);
  void Unregister(const std::string& name);
  /// Forgets whatever scripts have left in their globals.
  void Reset() { sandbox_.reset(); }

  void Run(const std::string& script) { Execute(script); }
  Value Evaluate(const std::string& expression) { return Execute("return " + expression); }
  /// Whether the expression is neither false nor nil.
  bool Holds(const std::string& condition);
  /// Replaces each `{expression}` by its value.
  std::string Fill(std::string_view text);

 private:
  Value Execute(const std::string& code);

  std::map<std::string, Function> functions_;
  std::shared_ptr<Sandbox> sandbox_;  ///< Made when the first script runs.
};

}  // namespace Engine
