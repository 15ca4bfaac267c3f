/*
 * Walks a canvas's objects depth first and turns what their graphics paint into quads for the
 * batch. PaintTree sets the matrix and the pixel scale for one object, then its graphics call back
 * into the shape and glyph methods, which place their corners through Vertex. Alpha and scissor
 * narrow on the way down and are restored on the way up, so siblings don't affect each other. The
 * matrix and the scale are not restored, so a graphic has to paint within its own Paint call.
 */
#include "engine/ui/painter.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace Engine {
namespace {

const std::array<Vec2, 4> kCorners = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr float kItalicSlant = 0.2f;

}  // namespace

Painter::Painter(Batch& batch, const BatchState& state, std::optional<Vec2> screenSize)
    : batch_(batch), state_(state), screenSize_(std::move(screenSize)) {}

void Painter::PaintTree(const SceneObject& object) {
  const auto* group = object.Get<CanvasGroup>();
  const Pose& pose = object.GetTransform().WorldPose();
  // Takes the children along. On an overlay a zero x scale would also leave pixelsPerUnit_ at
  // zero, and AddBox divides by it.
  if ((group && group->alpha <= 0) || pose.scale.x == 0 || pose.scale.y == 0) return;
  const float outerAlpha = alpha_;
  const std::optional<Vec4> outerScissor = state_.scissor;
  // Nested groups multiply: 0.5 inside 0.5 paints at 0.25.
  if (group) alpha_ *= Clamp01(group->alpha);

  if (auto* rect = object.Get<RectTransform>()) {
    const Rect local = rect->LocalRect();
    toWorld_ = pose.Matrix();
    pixelsPerUnit_ = screenSize_ ? std::abs(pose.scale.x) : 0.5f;
    for (Component* component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component);
      if (graphic && graphic->IsRunning()) graphic->Paint(*this, local);
    }
    // Comes after the object's own graphics, so a mask cuts its children but not itself.
    if (screenSize_ && object.Get<RectMask>()) Clip(rect->ScreenRect());
  }
  for (const Transform* child : object.GetTransform().Children()) {
    if (child->Owner().IsActive() && !child->Owner().Get<Canvas>()) PaintTree(child->Owner());
  }
  alpha_ = outerAlpha;
  state_.scissor = outerScissor;
}

void Painter::Clip(const Rect& pixels) {
  // Flips y, as rectangles count from the bottom and the scissor from the top: on a screen 1080
  // high, 100 to 300 becomes 780 to 980.
  Rect clip{{pixels.min.x, screenSize_->y - pixels.max.y}, {pixels.max.x, screenSize_->y - pixels.min.y}};
  if (const auto outer = state_.scissor) clip = clip.Overlap({{outer->x, outer->y}, {outer->z, outer->w}});
  // Masks that don't meet give a maximum below the minimum; this makes the scissor empty instead
  // of inverted.
  state_.scissor = Vec4(clip.min, glm::max(clip.min, clip.max));
}

BatchVertex Painter::Vertex(Vec2 position, Vec2 uv, Color color) const {
  Vec3 point = toWorld_ * Vec4(position, 0, 1);
  if (screenSize_) point = {point.x, screenSize_->y - point.y, 0};
  return {point, uv, color.WithAlpha(color.a * alpha_)};
}

void Painter::AddBox(const Rect& rect, const BoxStyle& style, Mode mode, const BatchState& state) {
  if (style.color.a <= 0 || rect.IsEmpty()) return;
  const Vec2 half = rect.Size() / 2.0f;
  // The quad reaches past the box by the softness and one pixel, which is half a unit at two
  // pixels to the unit. The shader still gets the true half size in data0.
  const Rect quad = Rect{-half, half}.Grown(style.softness + 1 / pixelsPerUnit_);
  const Vec2 right(std::cos(style.angle * kDegToRad), std::sin(style.angle * kDegToRad));
  std::array<BatchVertex, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 local = quad.At(kCorners[i]);
    const Vec2 turned = right * local.x + Vec2(-right.y, right.x) * local.y;
    // Only the position is turned. The texture coordinates carry the unturned offset from the
    // centre, in the same units as the half size.
    corners[i] =
        Vertex(rect.Center() + turned, local, kCorners[i].y > 0 ? style.color : style.color * style.shade);
    // The cap lets callers ask for too much: Line passes its whole width as the radius and gets
    // half of it, which makes the ends round.
    corners[i].data0 = {half, std::min({style.radius, half.x, half.y}), style.stroke};
    corners[i].data1 = {static_cast<float>(mode), style.softness,
                        style.arc < 360 ? style.arc * kDegToRad : -1, 0};
  }
  batch_.AddQuad(corners, state);
}

void Painter::Box(const Rect& rect, const BoxStyle& style) { AddBox(rect, style, Mode::Box, state_); }

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 center = (from + to) / 2.0f;
  // The extra width puts the centres of the round ends on the two points. From (0, 0) to (30, 40)
  // with width 4, the half size is (27, 2) and the angle about 53 degrees.
  const Vec2 half = Vec2(glm::distance(from, to) + width, width) / 2.0f;
  const float angle = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
  Box({center - half, center + half}, {.color = color, .radius = width, .angle = angle});
}

void Painter::Picture(const Rect& rect, const Texture& texture, Color color, float radius) {
  AddBox(rect, {.color = color, .radius = radius}, Mode::Picture,
         {state_.material, &texture, state_.scissor});
}

void Painter::Draw(Glyph glyph, Vec2 origin, const GlyphStyle& style) {
  if (style.color.a <= 0) return;
  const GlyphPicture& picture = Fonts::Get().Picture(glyph);
  if (picture.min == picture.max) return;
  std::array<BatchVertex, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec2 local = glm::mix(picture.min, picture.max, kCorners[i]);
    // Leans around the baseline: a point 0.7 em up moves 0.14 em to the right, one below the
    // baseline moves left.
    if (style.italic) local.x += local.y * kItalicSlant;
    corners[i] =
        Vertex(origin + local * style.size, glm::mix(picture.uvMin, picture.uvMax, kCorners[i]), style.color);
    corners[i].data1 = {static_cast<float>(Mode::Glyph), style.weight, Fonts::kReach, Fonts::kEmsAcrossAtlas};
  }
  batch_.AddQuad(corners, state_);
}

void Painter::Label(std::string_view text, Vec2 center, float size, Color color) {
  // The pen is on the baseline. Starting half a capital's height below the centre puts capitals in
  // the middle, whatever hangs below the line.
  Vec2 pen = center - Vec2(LabelWidth(text), Fonts::kCapHeight) * size / 2.0f;
  for (char32_t code : DecodeUtf8(text)) {
    Draw({Typeface::Bold, code}, pen, {.size = size, .color = color, .weight = 0.012f});
    pen.x += Fonts::Get().Advance({Typeface::Bold, code}) * size;
  }
}

}  // namespace Engine
