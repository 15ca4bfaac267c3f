#include "engine/input/binding_overrides.h"

#include <nlohmann/json.hpp>

#include "engine/input/input.h"

namespace Engine {

using nlohmann::json;

namespace {

const std::string* TextOf(const json& entry, const char* key) {
  return entry.contains(key) ? entry[key].get_ptr<const std::string*>() : nullptr;
}

void ReadOverride(Input& input, const json& entry) {
  const std::string* actionPath = TextOf(entry, "action");
  const std::string* id = TextOf(entry, "id");
  const std::string* path = TextOf(entry, "path");
  InputAction* action = actionPath ? input.FindAction(*actionPath) : nullptr;
  if (!action || !id || !path) return;
  for (size_t i = 0; i < action->bindings.size(); ++i) {
    if (action->bindings[i].id == *id) action->ApplyOverride(i, *path);
  }
}

}  // namespace

std::string WriteOverrides(const Input& input) {
  json entries = json::array();
  for (const InputAction* action : input.Actions()) {
    for (const InputBinding& binding : action->bindings) {
      if (!binding.override) continue;
      entries.push_back({{"action", action->Path()}, {"id", binding.id}, {"path", binding.EffectivePath()}});
    }
  }
  return json{{"bindings", entries}}.dump();
}

void ReadOverrides(Input& input, const std::string& text) {
  for (InputAction* action : input.Actions()) action->RemoveOverrides();
  const json saved = json::parse(text, nullptr, false);
  if (!saved.contains("bindings")) return;
  for (const json& entry : saved["bindings"]) ReadOverride(input, entry);
}

}  // namespace Engine
