#pragma once

#include <string>

namespace Engine {

class Input;

/// The bindings that the player has changed, as JSON.
std::string WriteOverrides(const Input& input);
/// Replaces all overrides. Entries that are damaged, or name an unknown binding or control, are left out; of
/// a text that is cut short or garbled, every entry that is still whole is read. False when it was damaged.
bool ReadOverrides(Input& input, const std::string& json);

}  // namespace Engine
