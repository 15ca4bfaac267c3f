#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Value;

/// The 32 layers that objects are sorted into for physics and cameras. `content/project.lua` names them.
namespace Layers {

inline constexpr int kCount = 32;

/// The first is layer 0, which new objects are on.
void Define(std::vector<std::string> names);
/// Throws for an unknown name.
int Named(std::string_view name);
/// Empty for a layer without a name.
std::string_view NameOf(int layer);

}  // namespace Layers

/// A set of layers. In content: a name, a list of names, "Everything", or `{ except = { names } }`.
struct LayerMask {
  static constexpr LayerMask Everything() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  void ReadFrom(const Value& value);
  Value ToValue() const;

  uint32_t bits = 0;
};

}  // namespace Engine
