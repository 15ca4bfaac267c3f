#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace Engine {

/// A rich-text label; `ParseRichText` lists the tags.
class Text : public Graphic, public LayoutContent {
 public:
  static void Describe(Type<Text>& type);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// Letters and inline sprites, without the tags.
  int LetterCount();
  /// The share of `fontSize` at which it fits its rectangle; below `minScale` it overflows.
  float FittedScale();

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Paint(Painter& painter, const Rect& rect) override;

  float fontSize = 36;
  float minScale = 0.6f;       ///< How far it shrinks to fit its rectangle.
  float lineSpacing = 1.3f;    ///< Ems.
  Vec2 alignment{0.5f, 0.5f};  ///< x from the left, y from the bottom.
  bool bold = false;
  bool wrap = true;
  int visibleLetters = -1;  ///< For typing it out; negative shows all.
  float outline = 0;        ///< Ems, up to 0.14.
  Color outlineColor{0, 0, 0, 1};
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -0.06f};  ///< Ems.

 private:
  struct Pass;

  void OnEnable() override;
  void OnDisable() override;
  void Invalidate();
  const std::vector<Letter>& Letters();
  std::vector<TextLine> LinesFor(float width, float size);
  float HeightOf(const std::vector<TextLine>& lines) const;
  void FitInto(Vec2 room);
  void PaintPass(Painter& painter, const Rect& rect, const Pass& pass);

  std::string text_;
  std::optional<std::vector<Letter>> letters_;
  std::vector<TextLine> lines_;
  Vec3 fittedFor_{-1};  ///< The room and the font size that `lines_` were made for.
  float scale_ = 1;
};

}  // namespace Engine
