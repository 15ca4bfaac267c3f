#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class Input;

/// The bindings that the player has changed, as JSON.
std::string WriteOverrides(const Input& input);
/// Replaces all overrides. Entries that are damaged, or name an unknown binding or control, are left out; of
/// a text that is cut short or garbled, every entry that is still whole is read. False when it was damaged.
bool ReadOverrides(Input& input, const std::string& json);

/// Each overridden binding's control by action path and binding id; an empty path unbinds it.
using Overrides = std::map<std::pair<std::string, std::string>, std::string>;
Overrides OverridesOf(const Input& input);
/// What the player changed between the two: the new path of each binding set, none for each reset.
using OverrideChanges = std::map<std::pair<std::string, std::string>, std::optional<std::string>>;
OverrideChanges ChangesBetween(const Overrides& before, const Overrides& after);
/// The saved JSON with the changes carried onto it. The entries of other bindings stay as they are, those of
/// bindings that this game doesn't know too; of a text that is damaged, every entry that is still whole.
std::string MergeOverrides(std::string_view json, const OverrideChanges& changes);

}  // namespace Engine
