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
/// Replaces all overrides, which then count as unchanged. Entries that are damaged, or name an unknown
/// binding or control, are left out; of a text that is cut short, garbled or nested past all reason, every
/// entry that is still whole is read. False when it was damaged.
bool ReadOverrides(Input& input, const std::string& json);

/// A binding by its action's path and its id.
using BindingKey = std::pair<std::string, std::string>;
/// The control that each binding has when the player hasn't changed it.
using Defaults = std::map<BindingKey, std::string>;
Defaults DefaultsOf(const Input& input);
/// What the player changed since the last call or the last `ReadOverrides`: the new path of each binding set
/// (empty to unbind it), none for each reset. A change back to what was there counts too.
using OverrideChanges = std::map<BindingKey, std::optional<std::string>>;
OverrideChanges TakeChanges(Input& input);
/// The saved JSON with the changes carried onto it. The entries of other bindings stay as they are, those of
/// bindings that this game doesn't know too, and so do the members beside the bindings; of a text that is
/// damaged, every entry and member that is still whole, but for a member nested past all reason. A control
/// that a change gives one binding is taken from every other binding of the same map, as a rebind in one game
/// takes it.
std::string MergeOverrides(std::string_view json, const OverrideChanges& changes, const Defaults& defaults);

}  // namespace Engine
