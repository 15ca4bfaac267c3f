#include "engine/input/binding_overrides.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/input/input.h"
#include "engine/platform/controls.h"
#include "engine/storage/json_text.h"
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
  const json saved = NestsTooDeep(text) ? json() : json::parse(text, nullptr, false);
  if (saved.contains("bindings") && saved["bindings"].is_array())
    return saved["bindings"].get<std::vector<json>>();
  whole = false;
  return SalvageEntries(text);
}

json Entry(const BindingKey& binding, const std::string& path) {
  return {{"action", binding.first}, {"id", binding.second}, {"path", path}};
}

/// As the game writes it: "<Keyboard>/k" for "<Keyboard>/K". A path that names no control stays as it is.
std::string Normalized(const std::string& path) {
  const std::optional<Control> control = path.empty() ? std::nullopt : Control::Parse(path);
  return control ? control->Path() : path;
}

/// "Map" of "Map/Action".
std::string MapOf(const BindingKey& binding) { return binding.first.substr(0, binding.first.find('/')); }

/// Unbinds every binding, but those changed, whose control one of the changes gave to a binding of its map.
void TakeControls(std::vector<json>& entries, const OverrideChanges& changes, const Defaults& defaults) {
  std::set<std::pair<std::string, std::string>> taken;  // by map and control
  for (const auto& [binding, path] : changes) {
    const auto fallback = defaults.find(binding);
    const std::string control = path                         ? Normalized(*path)
                                : fallback == defaults.end() ? ""
                                                             : Normalized(fallback->second);
    if (!control.empty()) taken.emplace(MapOf(binding), control);
  }
  const auto isTaken = [&](const BindingKey& binding, const std::string& path) {
    return !changes.contains(binding) && taken.contains({MapOf(binding), Normalized(path)});
  };
  std::set<BindingKey> inFile;
  for (json& entry : entries) {
    const BindingKey binding{*TextOf(entry, "action"), *TextOf(entry, "id")};
    inFile.insert(binding);
    if (isTaken(binding, *TextOf(entry, "path"))) entry["path"] = "";
  }
  for (const auto& [binding, path] : defaults) {
    if (!inFile.contains(binding) && isTaken(binding, path)) entries.push_back(Entry(binding, ""));
  }
}

/// The saved text anew with these entries, beside the members that it holds besides its bindings, in their
/// order and each as it was written. Bindings that don't read stood last, as far as anyone can tell. A member
/// nested past all reason is left out, so that the text reads whole again: it is kept aside with the rest.
std::string Written(const std::vector<json>& entries, std::string_view saved) {
  std::vector<std::string> members;
  std::optional<size_t> bindingsAt;
  ReadMembers(saved, [&](std::string key, std::string_view value) {
    if (key == "bindings") {
      if (!bindingsAt) bindingsAt = members.size();
    } else if (!NestsTooDeep(value)) {
      members.push_back(json(key).dump(-1, ' ', false, json::error_handler_t::replace) + ":" +
                        std::string(value));
    }
  });
  members.insert(members.begin() + static_cast<std::ptrdiff_t>(bindingsAt.value_or(members.size())),
                 "\"bindings\":" + json(entries).dump(-1, ' ', false, json::error_handler_t::replace));
  return fmt::format("{{{}}}", fmt::join(members, ","));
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
  for (InputAction* action : input.Actions()) {
    for (InputBinding& binding : action->bindings) binding.overrideChanged = false;
  }
  return whole;
}

Defaults DefaultsOf(const Input& input) {
  Defaults defaults;
  for (const InputAction* action : input.Actions()) {
    for (const InputBinding& binding : action->bindings)
      defaults[{action->Path(), binding.id}] = binding.control.Path();
  }
  return defaults;
}

OverrideChanges TakeChanges(Input& input) {
  OverrideChanges changes;
  for (InputAction* action : input.Actions()) {
    for (InputBinding& binding : action->bindings) {
      if (!std::exchange(binding.overrideChanged, false)) continue;
      changes[{action->Path(), binding.id}] =
          binding.override ? std::optional(binding.EffectivePath()) : std::nullopt;
    }
  }
  return changes;
}

std::string MergeOverrides(std::string_view text, const OverrideChanges& changes, const Defaults& defaults) {
  bool whole = true;
  std::vector<json> entries;
  OverrideChanges left = changes;
  for (const json& entry : EntriesOf(text, whole)) {
    const std::string* action = TextOf(entry, "action");
    const std::string* id = TextOf(entry, "id");
    if (!action || !id || !TextOf(entry, "path")) continue;
    const auto change = changes.find({*action, *id});
    if (change == changes.end()) {
      entries.push_back(entry);
    } else if (left.erase(change->first) && change->second) {
      entries.push_back(Entry(change->first, *change->second));
    }
  }
  for (const auto& [binding, path] : left) {
    if (path) entries.push_back(Entry(binding, *path));
  }
  TakeControls(entries, changes, defaults);
  return Written(entries, text);
}

}  // namespace Engine
