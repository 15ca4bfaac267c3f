#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

/// A colour as it is authored: sRGB in 0..1, alpha not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour name such as "red".
  static std::optional<Color> Parse(std::string_view text);
  static Color FromVec4(Vec4 v) { return {v.r, v.g, v.b, v.a}; }

  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return FromVec4(ToVec4() * other.ToVec4()); }
  bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& a, const Color& b, float t) {
  return Color::FromVec4(Lerp(a.ToVec4(), b.ToVec4(), t));
}

}  // namespace Engine
