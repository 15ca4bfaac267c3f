#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace Engine {

/// A character or an inline sprite, with the style that the tags around it give.
struct Letter {
  char32_t code = 0;
  Sprite sprite{};
  std::optional<Color> color{};
  float scale = 1;
  bool bold = false;
  bool italic = false;
  float kern = 0;  ///< In ems of the letter: how much nearer the next letter stands.

  Glyph GetGlyph() const { return {bold ? Typeface::Bold : Typeface::Regular, code}; }
  /// In ems of the whole text, to the next letter.
  float Advance() const;
};

inline constexpr float kInlineSpriteHeight = 1.25f;  ///< Ems.

/// Bytes that are not UTF-8 become question marks.
std::u32string DecodeUtf8(std::string_view text);
/// Of plain bold text, in ems.
float LabelWidth(std::string_view text);

/// Reads <b>, <i>, <color=#rrggbb> and <size=150%> with their closing tags, <br>, <sprite name="star"> and
/// <style=Map/Action>, which shows the controls bound to an input action. Any other tag is shown as it
/// stands.
std::vector<Letter> ParseRichText(std::string_view text, bool bold = false);

struct TextLine {
  size_t begin = 0, end = 0;  ///< Its letters.
  float width = 0;            ///< In ems, without trailing spaces.
  float scale = 1;            ///< Of its largest letter.
};

/// Breaks at spaces and after hyphens, and inside a word only when that is wider than a line.
std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth);

}  // namespace Engine
