#include "engine/input/binding_overrides.h"

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/storage/salvage.h"

namespace Engine {

using nlohmann::json;

namespace {

const std::string* TextOf(const json& entry, const char* key) {
  return entry.contains(key) ? entry[key].get_ptr<const std::string*>() : nullptr;
}

/// False when the entry is damaged. One that names a binding that no longer exists is not.
bool ReadOverride(Input& input, const json& entry) {
  const std::string* actionPath = TextOf(entry, "action");
  const std::string* id = TextOf(entry, "id");
  const std::string* path = TextOf(entry, "path");
  if (!actionPath || !id || !path) return false;
  InputAction* action = input.FindAction(*actionPath);
  for (size_t i = 0; action && i < action->bindings.size(); ++i) {
    if (action->bindings[i].id == *id) action->ApplyOverride(i, *path);
  }
  return true;
}

/// Reads each entry of a text that is cut short or garbled that is still whole.
void SalvageOverrides(Input& input, std::string_view text) {
  const size_t list = text.find('[', text.find("\"bindings\""));
  for (size_t at = text.find('{', list); list != text.npos && at != text.npos; at = text.find('{', at + 1)) {
    const size_t end = JsonValueEnd(text, at);
    if (end == text.npos) continue;
    ReadOverride(input, json::parse(text.begin() + at, text.begin() + end, nullptr, false));
    at = end - 1;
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

bool ReadOverrides(Input& input, const std::string& text) {
  for (InputAction* action : input.Actions()) action->RemoveOverrides();
  if (text.empty()) return true;
  const json saved = json::parse(text, nullptr, false);
  if (!saved.contains("bindings") || !saved["bindings"].is_array()) {
    SalvageOverrides(input, text);
    return false;
  }
  bool whole = true;
  for (const json& entry : saved["bindings"]) whole = ReadOverride(input, entry) && whole;
  return whole;
}

}  // namespace Engine
