/*
 * Lays out rich text and paints it in coats. The source string is parsed into letters on demand,
 * the letters are broken into lines for a given room and font size, and both results are kept
 * until `Invalidate` or a new size discards them. Lengths inside the layout are ems, and are
 * multiplied by the font size only for measuring against the rectangle or painting. `Paint` has to
 * fit the text before any pass, since the passes read the lines and the scale left by that.
 */
#include "engine/ui/text.h"

#include "engine/input/input_prompts.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/painter.h"

namespace Engine {

ENGINE_TYPE(Text);

/// One coat of paint over all letters.
struct Text::Pass {
  std::optional<Color> color;  ///< None for the letters themselves.
  Vec2 offset{0};              ///< Ems.
  float weight = 0;
};

void Text::Describe(Type<Text>& type) {
  type.Inherit<Graphic>()
      .Field("text", &Text::GetText, &Text::SetText)
      .Field("fontSize", &Text::fontSize)
      .Field("minScale", &Text::minScale)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("wrap", &Text::wrap)
      .Field("visibleLetters", &Text::visibleLetters)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("shadowColor", &Text::shadowColor)
      .Field("shadowOffset", &Text::shadowOffset)
      .Property("FittedScale", &Text::FittedScale);
}

void Text::SetText(std::string text) {
  // Setting the same text every frame costs no new parse or layout.
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Text::OnEnable() {
  InputPrompts& prompts = InputPrompts::Get();
  // A style tag shows the controls bound to an action, so the letters are out of date when the
  // device or the bindings change.
  prompts.controlSchemeChanged.Add(this, &Text::Invalidate);
  prompts.bindingsChanged.Add(this, &Text::Invalidate);
  // Catches up with changes that were missed while it was disabled.
  Invalidate();
}

void Text::OnDisable() {
  InputPrompts::Get().controlSchemeChanged.Remove(this);
  InputPrompts::Get().bindingsChanged.Remove(this);
}

void Text::Invalidate() {
  letters_.reset();
  // No real font size is negative, so the next fit can't match and must lay out again.
  fittedFor_ = Vec3(-1);
  // The text can be set before creation, when the owner isn't asked yet.
  const RectTransform* rect = IsCreated() ? Owner().Get<RectTransform>() : nullptr;
  if (rect && (rect->fitWidth || rect->fitHeight)) rect->MarkLayoutDirty();
}

const std::vector<Letter>& Text::Letters() {
  // The `bold` flag goes into the letters here, as the style outside of any tag.
  if (!letters_) letters_ = ParseRichText(text_, bold);
  return *letters_;
}

int Text::LetterCount() { return static_cast<int>(Letters().size()); }

std::vector<TextLine> Text::LinesFor(float width, float size) {
  // The limit is in ems: 360 units at size 36 leave 10. Without wrapping it is infinite, so no
  // line is too wide.
  return BreakLines(Letters(), wrap ? width / size : INFINITY);
}

float Text::HeightOf(const std::vector<TextLine>& lines) const {
  float height = 0;
  for (const TextLine& line : lines) height += line.scale * lineSpacing;
  return height;
}

float Text::ContentWidth() {
  // Needs at least one line, even for an empty text, because the maximum of an empty range is
  // undefined.
  return std::ranges::max(LinesFor(INFINITY, fontSize), {}, &TextLine::width).width * fontSize;
}

float Text::ContentHeight(float width) { return HeightOf(LinesFor(width, fontSize)) * fontSize; }

float Text::FittedScale() {
  FitInto(RectTransform::Of(*this).Size());
  return scale_;
}

void Text::FitInto(Vec2 room) {
  constexpr float kStep = 0.04f;
  // Stores the new key while comparing the old one, so painting an unchanged text skips the
  // layout.
  if (std::exchange(fittedFor_, {room, fontSize}) == Vec3(room, fontSize)) return;
  // Shrinks by 4% of the font size at a time and breaks the lines anew, as smaller letters fit
  // more to a line. The first scale below `minScale` is laid out at `minScale` and accepted even
  // if it overflows. `scale_` keeps that lower number, which is how `FittedScale` tells of the
  // overflow.
  for (scale_ = 1;; scale_ -= kStep) {
    const float size = fontSize * std::max(scale_, minScale);
    lines_ = LinesFor(room.x, size);
    const float width = std::ranges::max(lines_, {}, &TextLine::width).width;
    // Two lines at a spacing of 1.3 count as 2.3 ems instead of 2.6.
    const float height = HeightOf(lines_) - (lineSpacing - 1);  // The leading may stick out.
    if (scale_ < minScale || (width * size <= room.x + 1 && height * size <= room.y + 1)) return;
  }
}

void Text::Paint(Painter& painter, const Rect& rect) {
  FitInto(rect.Size());
  // From back to front: shadow, outline, letters. The shadow takes the outline's weight, so that
  // it is as fat as the outlined text.
  if (shadowColor.a > 0) PaintPass(painter, rect, {shadowColor, shadowOffset, outline});
  if (outline > 0) PaintPass(painter, rect, {outlineColor, {0, 0}, outline});
  PaintPass(painter, rect, {});
}

void Text::PaintPass(Painter& painter, const Rect& rect, const Pass& pass) {
  const std::vector<Letter>& letters = Letters();
  // May exceed the number of letters; the loop below stops at the line's end anyway. The layout
  // covers hidden letters too, so lines don't shift while the text is typed out.
  const size_t visible = visibleLetters < 0 ? letters.size() : static_cast<size_t>(visibleLetters);
  const float em = fontSize * std::max(scale_, minScale);
  // A text 40 high in a rectangle of 100 starts 30 below the top at alignment 0.5, and at the very
  // top at 1. A taller text gets a negative gap and sticks out by the same shares.
  float top = rect.max.y - (rect.Size().y - HeightOf(lines_) * em) * (1 - alignment.y);

  for (const TextLine& line : lines_) {
    const float lineHeight = line.scale * lineSpacing * em;
    // The pen stands on the baseline, placed so that the height of a capital is centred in the
    // line.
    Vec2 pen(rect.min.x + (rect.Size().x - line.width * em) * alignment.x,
             top - (lineHeight + Fonts::kCapHeight * line.scale * em) / 2);
    pen += pass.offset * em;
    for (size_t i = line.begin; i < std::min(line.end, visible); ++i) {
      const Letter& letter = letters[i];
      const float size = letter.scale * em;
      const float advance = letter.Advance() * em;
      // The pass's colour wins, then the tag's, then the text's own. The text's alpha is left out
      // here, since the next line applies it to all three.
      Color paint = pass.color.value_or(letter.color.value_or(color.WithAlpha(1)) * tint);
      paint.a *= color.a;
      if (!letter.sprite) {
        painter.Draw(letter.GetGlyph(), pen, {size, paint, pass.weight, letter.italic});
      } else if (!pass.color) {
        // Inline sprites are painted only with the letters, not in the shadow or outline, but the
        // pen still moves past them. They are centred on the capitals' height, and a control takes
        // over nothing but the alpha.
        const Vec2 center = pen + Vec2(advance, Fonts::kCapHeight * size) / 2.0f;
        const Vec2 half = Vec2(advance, kInlineSpriteHeight * size) / 2.0f;
        letter.sprite.Paint(painter, {center - half, center + half},
                            letter.sprite.IsControl() ? Color().WithAlpha(paint.a) : paint);
      }
      pen.x += advance;
    }
    top -= lineHeight;
  }
}

}  // namespace Engine
