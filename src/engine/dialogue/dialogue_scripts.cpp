/*
 * Keeps the registered functions and runs script code in a sandbox made on first use. Run,
 * Evaluate, Holds and Fill all end in Execute, so globals set by one script are seen by the next
 * until Reset drops the sandbox.
 */
#include "engine/dialogue/dialogue_scripts.h"

#include <fmt/format.h>

#include "engine/script/sandbox.h"

namespace Engine {

void DialogueScripts::Register(const std::string& name, Function function) {
  // A sandbox that already exists gets the function now; a later one takes it from functions_.
  if (sandbox_) sandbox_->SetGlobal(name, function);
  functions_[name] = std::move(function);
}

void DialogueScripts::Unregister(const std::string& name) {
  if (functions_.erase(name) > 0 && sandbox_) sandbox_->SetGlobal(name, {});
}

bool DialogueScripts::Holds(const std::string& condition) {
  const Value value = Evaluate(condition);
  // Only false and nil fail; the number 0 holds.
  return value.If<bool>() ? *value.If<bool>() : !value.IsNil();
}

std::string DialogueScripts::Fill(std::string_view text) {
  std::string filled;
  while (true) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    // A brace without its partner leaves the rest of the text as it is.
    if (close == std::string_view::npos) return filled.append(text);
    filled.append(text.substr(0, open));
    const Value value = Evaluate(std::string(text.substr(open + 1, close - open - 1)));
    if (const auto* number = value.If<double>()) {
      // Whole numbers lose their fraction: 3.0 becomes "3".
      filled += fmt::format("{:g}", *number);
    } else if (const auto* words = value.If<std::string>()) {
      filled += *words;
    } else {
      value.Mismatch("a number or a text");
    }
    text.remove_prefix(close + 1);
  }
}

Value DialogueScripts::Execute(const std::string& code) {
  if (!sandbox_) {
    sandbox_ = std::make_shared<Sandbox>();
    for (const auto& [name, function] : functions_) sandbox_->SetGlobal(name, function);
  }
  const auto sandbox = sandbox_;  // What the script calls may reset the database.
  return sandbox->Run(code, "script");
}

}  // namespace Engine
