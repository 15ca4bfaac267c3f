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

/// Each entry of a text that is cut short or garbled that is still whole.
std::vector<json> SalvageEntries(std::string_view text) {
  std::vector<json> entries;
  const size_t list = text.find('[', text.find("\"bindings\""));
  for (size_t at = text.find('{', list); list != text.npos && at != text.npos; at = text.find('{', at + 1)) {
    const size_t end = JsonValueEnd(text, at);
    if (end == text.npos) continue;
    entries.push_back(json::parse(text.begin() + at, text.begin() + end, nullptr, false));
    at = end - 1;
  }
  return entries;
}

/// The entries of a saved text, and whether it was whole: it is when it is empty.
std::vector<json> EntriesOf(std::string_view text, bool& whole) {
  whole = true;
  if (text.empty()) return {};
  const json saved = json::parse(text, nullptr, false);
  if (saved.contains("bindings") && saved["bindings"].is_array())
    return saved["bindings"].get<std::vector<json>>();
  whole = false;
  return SalvageEntries(text);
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
  return json{{"bindings", entries}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool ReadOverrides(Input& input, const std::string& text) {
  for (InputAction* action : input.Actions()) action->RemoveOverrides();
  bool whole = true;
  for (const json& entry : EntriesOf(text, whole)) whole = ReadOverride(input, entry) && whole;
  return whole;
}

Overrides OverridesOf(const Input& input) {
  Overrides overrides;
  for (const InputAction* action : input.Actions()) {
    for (const InputBinding& binding : action->bindings) {
      if (binding.override) overrides[{action->Path(), binding.id}] = binding.EffectivePath();
    }
  }
  return overrides;
}

OverrideChanges ChangesBetween(const Overrides& before, const Overrides& after) {
  OverrideChanges changes;
  for (const auto& [binding, path] : after) {
    const auto old = before.find(binding);
    if (old == before.end() || old->second != path) changes[binding] = path;
  }
  for (const auto& [binding, path] : before) {
    if (!after.contains(binding)) changes[binding] = std::nullopt;
  }
  return changes;
}

std::string MergeOverrides(std::string_view text, const OverrideChanges& changes) {
  bool whole = true;
  json entries = json::array();
  OverrideChanges left = changes;
  for (const json& entry : EntriesOf(text, whole)) {
    const std::string* action = TextOf(entry, "action");
    const std::string* id = TextOf(entry, "id");
    if (!action || !id || !TextOf(entry, "path")) continue;
    const auto change = changes.find({*action, *id});
    if (change == changes.end()) {
      entries.push_back(entry);
    } else if (left.erase(change->first) && change->second) {
      entries.push_back({{"action", *action}, {"id", *id}, {"path", *change->second}});
    }
  }
  for (const auto& [binding, path] : left) {
    if (path) entries.push_back({{"action", binding.first}, {"id", binding.second}, {"path", *path}});
  }
  return json{{"bindings", entries}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Engine
