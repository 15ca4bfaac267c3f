/*
 * Turns a colour name or hex digits into channels; names are first replaced by their digits, so
 * both take the same path.
 */
#include "engine/base/color.h"

#include <charconv>
#include <utility>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"black", "#000"},     {"white", "#fff"},  {"red", "#f00"},     {"green", "#008000"},
      {"blue", "#00f"},      {"yellow", "#ff0"}, {"grey", "#808080"}, {"orange", "#ffa500"},
      {"purple", "#800080"}, {"clear", "#0000"}};
  for (const auto& [name, digits] : kNamed) {
    if (text == name) text = digits;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t width = text.size() > 4 ? 2 : 1;
  // Starting from 1 leaves alpha opaque when the text gives only three channels.
  Vec4 channels(1);
  for (int i = 0; !text.empty(); ++i, text.remove_prefix(width)) {
    unsigned level = 0;
    // Parsing must consume the full width, so "0g" is refused rather than read as 0.
    if (std::from_chars(text.data(), text.data() + width, level, 16).ptr != text.data() + width) return {};
    // One digit "f" gives 15/15 = 1; two digits "80" give 128/255, about 0.5.
    channels[i] = static_cast<float>(level) / (width == 2 ? 255.0f : 15.0f);
  }
  return FromVec4(channels);
}

}  // namespace Engine
