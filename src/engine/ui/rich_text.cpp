/*
 * Turns text with tags into letters that carry their own colour, scale, style and kerning, and
 * splits these into lines. Parser alternates between tags, which change its current style, and
 * plain runs, whose letters Add stamps with that style. BreakLines measures the letters with
 * Letter::Advance and returns index ranges, which hold only for the vector it was given.
 * DecodeUtf8 and LabelWidth also serve labels without tags. Widths are in ems of the unscaled
 * text.
 */
#include "engine/ui/rich_text.h"

#include <bit>
#include <charconv>

#include "engine/input/input_prompts.h"

namespace Engine {
namespace {

constexpr float kSpriteGap = 0.14f;  // Ems.

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

/// Of the tag that the text starts with; a quoted name may hold angle brackets.
size_t FindTagEnd(std::string_view text) {
  bool quoted = false;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    // Another opening bracket means that the first one was plain text, not a tag.
    if (!quoted && text[i] == '<') break;
    if (!quoted && text[i] == '>') return i;
  }
  return text.npos;
}

class Parser {
 public:
  // Bold text starts as if one "b" were open, so a single "/b" ends it.
  explicit Parser(bool bold) : boldDepth_(bold) {}

  void Read(std::string_view text) {
    while (!text.empty()) {
      const size_t tagEnd = text[0] == '<' ? FindTagEnd(text) : text.npos;
      if (tagEnd != text.npos && ReadTag(text.substr(1, tagEnd - 1))) {
        text.remove_prefix(tagEnd + 1);
        continue;
      }
      // Searches from the second character, because the first may be the bracket of a rejected
      // tag. Searching from the first would give an empty run and never finish.
      const std::string_view plain = text.substr(0, text.find('<', 1));
      for (char32_t code : DecodeUtf8(plain)) Add(code);
      text.remove_prefix(plain.size());
    }
  }

  std::vector<Letter> letters;

 private:
  void Add(char32_t code, Sprite sprite = {}) {
    Letter letter{code, std::move(sprite), colors_.back(), scales_.back(), boldDepth_ > 0, italicDepth_ > 0};
    if (!letters.empty()) {
      Letter& last = letters.back();
      if (!last.sprite && !letter.sprite && last.scale == letter.scale) {
        // Kerning belongs to the left letter but needs the right one, so it is filled in when the
        // next letter arrives. Sprites and changes of scale get none.
        last.kern = Fonts::Get().Kerning(last.GetGlyph(), letter.GetGlyph());
      }
    }
    letters.push_back(std::move(letter));
  }

  bool ReadTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    if (equals != tag.npos)
      return ReadValueTag(tag.substr(0, equals), std::string(Unquoted(tag.substr(equals + 1))));
    if (tag == "b") {
      ++boldDepth_;
    } else if (tag == "/b" && boldDepth_ > 0) {
      --boldDepth_;
    } else if (tag == "i") {
      ++italicDepth_;
    } else if (tag == "/i" && italicDepth_ > 0) {
      --italicDepth_;
    } else if (tag == "/color" && colors_.size() > 1) {
      colors_.pop_back();
    } else if (tag == "/size" && scales_.size() > 1) {
      scales_.pop_back();
    } else if (tag == "br") {
      Add('\n');
    } else {
      // "/style" is accepted without effect, as a style's sprites are inserted whole at its
      // opening tag. Unknown tags and closing tags with nothing open are refused, and so appear as
      // text.
      return tag == "/style";
    }
    return true;
  }

  bool ReadValueTag(std::string_view name, const std::string& value) {
    if (name == "color") {
      const std::optional<Color> color = Color::Parse(value);
      if (color) colors_.push_back(color);
      return color.has_value();
    }
    if (name == "size") {
      int percent = 0;
      const char* rest = std::from_chars(value.data(), value.data() + value.size(), percent).ptr;
      // The comparison reads on to the terminating zero, which is why the value is a std::string
      // and not a view. "150%" gives 1.5, while "150" and "1.5%" are refused.
      if (rest != std::string_view("%") || percent <= 0 || percent > 1000) return false;
      // Replaces the outer scale instead of multiplying it: 50% inside 200% is 0.5.
      scales_.push_back(static_cast<float>(percent) / 100);
      return true;
    }
    if (name == "sprite name") {
      const Sprite sprite = Sprite::Find(value);
      if (sprite || value.empty()) Add('?', sprite);  // An action with nothing bound shows a question mark.
      return sprite || value.empty();
    }
    const std::string tags = name == "style" ? InputPrompts::Get().SpriteTags(value) : "";
    // Reading them with the same parser gives the sprites the colour and size in force here.
    Read(tags);
    return !tags.empty();
  }

  // The first entry of both stacks is the default and is never popped, so back() always has
  // something to return.
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<float> scales_{1};
  int boldDepth_;
  int italicDepth_ = 0;
};

TextLine MakeLine(const std::vector<Letter>& letters, size_t begin, size_t end) {
  while (end > begin && letters[end - 1].code == ' ') --end;
  // An empty line gets scale 1, as it has no letter to take a height from.
  TextLine line{begin, end, 0, begin < end ? 0.0f : 1.0f};
  for (size_t i = begin; i < end; ++i) {
    line.width += letters[i].Advance();
    line.scale = std::max(line.scale, letters[i].scale);
  }
  // The last letter's kerning is toward one that no longer follows it on this line.
  if (end > begin) line.width -= letters[end - 1].scale * letters[end - 1].kern;
  return line;
}

}  // namespace

float Letter::Advance() const {
  return scale * (sprite ? sprite.Aspect() * kInlineSpriteHeight + kSpriteGap
                         : Fonts::Get().Advance(GetGlyph()) + kern);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    // The count of leading ones gives the length and masks the lead byte. 0xC3 0xA9 has length 2,
    // the lead leaves 3, and 3 << 6 | 0x29 is 233, an e with an acute accent.
    char32_t code = lead & (0x7F >> length);
    int missing = length > 0 ? length - 1 : 0;
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
      code = code << 6 | (text[i++] & 0x3F);
    // A sequence cut short, a stray continuation byte or a lead for more than four bytes becomes
    // one question mark. The byte that broke a sequence is not consumed and is decoded next.
    codes.push_back(missing > 0 || length == 1 || length > 4 ? '?' : code);
  }
  return codes;
}

float LabelWidth(std::string_view text) {
  const std::u32string codes = DecodeUtf8(text);
  float width = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const Glyph glyph{Typeface::Bold, codes[i]};
    width += Fonts::Get().Advance(glyph);
    if (i + 1 < codes.size()) width += Fonts::Get().Kerning(glyph, {Typeface::Bold, codes[i + 1]});
  }
  return width;
}

std::vector<Letter> ParseRichText(std::string_view text, bool bold) {
  Parser parser(bold);
  parser.Read(text);
  return std::move(parser.letters);
}

std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
  std::vector<TextLine> lines;
  size_t begin = 0, wordStart = 0;
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t code = letters[i].code;
    width += letters[i].Advance();
    // Spaces may hang over the edge, since MakeLine trims them. Requiring a letter before this one
    // puts at least one on each wrapped line, however narrow; the small tolerance absorbs
    // rounding.
    const bool overflows = width > maxWidth + 0.01f && code != ' ' && i > begin;
    if (code == '\n' || overflows) {
      // Breaks at the last word start, or inside the word if it began the line. With letters 1
      // wide and a limit of 4, "ab cd" overflows at "d": the first line is trimmed to "ab" and the
      // next begins at "c".
      const size_t end = code != '\n' && wordStart > begin ? wordStart : i;
      lines.push_back(MakeLine(letters, begin, end));
      begin = code == '\n' ? end + 1 : end;
      // Measures again what moved to the new line, up to this letter; after a newline that is
      // nothing.
      width = MakeLine(letters, begin, i + 1).width;
    }
    if (code == ' ' || code == '-') wordStart = i + 1;
  }
  // Runs even without letters, so empty text has one empty line, and so does the end of a text
  // that closes with a newline.
  lines.push_back(MakeLine(letters, begin, letters.size()));
  return lines;
}

}  // namespace Engine
